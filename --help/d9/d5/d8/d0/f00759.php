<?php
$x = 'juliet kilo hotel hotel alpha kilo';
$x .= 'foxtrot delta juliet beta gamma foxtrot';
$x .= 'kilo delta gamma juliet kilo hotel india india';
$x .= 'echo hotel foxtrot beta foxtrot gamma foxtrot juliet india delta alpha kilo';
$x .= 'golf delta golf kilo lima gamma lima echo echo gamma golf beta';
$x .= 'kilo foxtrot hotel foxtrot echo india alpha alpha gamma delta gamma india';
$x .= 'lima echo gamma echo india';
$x .= 'kilo echo gamma alpha juliet juliet beta echo echo';
$x .= 'foxtrot delta hotel lima juliet lima beta juliet beta';
$x .= 'hotel beta india kilo alpha gamma foxtrot';
$x .= 'kilo juliet alpha juliet hotel gamma';
$x .= 'lima lima echo';
$x .= 'beta kilo gamma juliet india echo';
$x .= 'delta alpha foxtrot alpha gamma echo hotel echo alpha gamma';
echo strlen($x);
