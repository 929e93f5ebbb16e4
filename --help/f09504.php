<?php
$x = 'delta gamma golf hotel echo hotel echo alpha india golf kilo hotel';
$x .= 'lima alpha foxtrot india alpha beta golf delta hotel echo beta';
$x .= 'alpha delta delta india alpha foxtrot kilo';
$x .= 'beta gamma gamma';
$x .= 'lima delta lima hotel gamma lima beta';
$x .= 'alpha juliet lima beta hotel alpha lima';
$x .= 'hotel kilo alpha hotel lima kilo foxtrot juliet kilo beta';
$x .= 'india lima kilo alpha golf foxtrot lima delta lima hotel india';
echo strlen($x);
