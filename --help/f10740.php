<?php
$x = 'echo lima foxtrot beta';
$x .= 'beta golf india juliet gamma kilo beta';
$x .= 'india alpha juliet kilo echo';
$x .= 'india india juliet foxtrot lima gamma gamma kilo juliet echo alpha juliet';
$x .= 'gamma india golf beta alpha juliet kilo india juliet';
$x .= 'juliet india lima foxtrot delta beta foxtrot alpha juliet lima echo';
$x .= 'gamma lima delta india beta kilo echo alpha delta';
$x .= 'echo india india kilo beta lima golf golf hotel kilo foxtrot golf';
$x .= 'hotel lima beta gamma';
$x .= 'foxtrot gamma juliet kilo golf delta';
$x .= 'kilo hotel juliet lima';
$x .= 'india foxtrot echo lima kilo';
$x .= 'delta lima golf juliet gamma hotel';
$x .= 'lima india foxtrot golf beta kilo alpha delta beta lima kilo india';
echo strlen($x);
