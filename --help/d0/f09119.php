<?php
$x = 'india beta juliet lima delta echo delta beta india golf';
$x .= 'kilo hotel alpha delta beta juliet';
$x .= 'gamma hotel india beta foxtrot echo golf echo delta kilo';
$x .= 'hotel hotel golf india hotel alpha kilo delta beta india india alpha';
$x .= 'delta alpha lima india echo lima foxtrot juliet echo';
$x .= 'golf beta lima alpha juliet juliet';
$x .= 'foxtrot delta kilo';
$x .= 'alpha kilo hotel alpha lima';
$x .= 'india foxtrot beta alpha';
$x .= 'alpha india beta kilo alpha echo beta alpha delta india delta golf';
$x .= 'lima echo lima golf echo foxtrot kilo beta juliet hotel juliet';
$x .= 'beta gamma hotel';
$x .= 'foxtrot lima gamma';
echo strlen($x);
