<?php
$x = 'hotel alpha beta lima gamma golf';
$x .= 'hotel india delta kilo golf delta foxtrot alpha beta kilo juliet';
$x .= 'golf beta delta juliet';
$x .= 'kilo alpha juliet juliet lima beta echo';
$x .= 'delta gamma lima lima india';
$x .= 'golf india echo echo india';
$x .= 'juliet alpha delta gamma delta golf juliet juliet golf lima lima';
$x .= 'delta hotel kilo';
$x .= 'golf foxtrot beta hotel gamma kilo gamma';
$x .= 'india delta beta';
$x .= 'foxtrot alpha beta echo foxtrot juliet';
$x .= 'gamma hotel foxtrot lima kilo golf india alpha lima hotel gamma';
$x .= 'juliet alpha hotel kilo delta india india foxtrot gamma india juliet kilo';
echo strlen($x);
