<?php
$x = 'lima echo juliet alpha';
$x .= 'alpha kilo india';
$x .= 'alpha gamma echo lima golf kilo lima lima india';
$x .= 'echo gamma juliet juliet';
$x .= 'hotel foxtrot gamma echo hotel gamma golf';
$x .= 'foxtrot echo kilo';
$x .= 'alpha india juliet echo golf golf hotel';
$x .= 'delta lima beta juliet';
$x .= 'lima beta beta lima alpha';
$x .= 'foxtrot lima foxtrot beta foxtrot kilo lima echo';
$x .= 'delta alpha echo foxtrot kilo';
$x .= 'kilo beta kilo juliet kilo';
$x .= 'alpha india juliet foxtrot';
$x .= 'echo foxtrot lima echo gamma lima golf kilo echo echo gamma';
echo strlen($x);
