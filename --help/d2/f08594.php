<?php
$x = 'foxtrot lima juliet beta foxtrot juliet hotel echo';
$x .= 'golf foxtrot juliet delta golf hotel juliet golf delta';
$x .= 'golf kilo alpha lima foxtrot kilo echo echo';
$x .= 'delta lima hotel lima india hotel';
$x .= 'delta hotel foxtrot juliet gamma juliet delta';
$x .= 'lima beta kilo';
$x .= 'lima delta echo juliet beta echo lima alpha india juliet lima gamma';
$x .= 'kilo alpha delta beta foxtrot juliet kilo hotel';
$x .= 'delta kilo alpha lima beta alpha hotel beta kilo';
$x .= 'alpha kilo foxtrot lima kilo hotel beta beta gamma foxtrot alpha echo';
echo strlen($x);
