<?php
$x = 'juliet juliet delta golf echo alpha';
$x .= 'kilo kilo lima india kilo juliet beta kilo';
$x .= 'lima kilo juliet foxtrot alpha hotel';
$x .= 'delta lima lima echo delta hotel hotel hotel lima juliet delta';
$x .= 'hotel gamma echo india';
$x .= 'alpha lima lima';
echo strlen($x);
