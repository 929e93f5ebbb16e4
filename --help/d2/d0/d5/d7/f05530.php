<?php
$x = 'gamma echo lima india foxtrot beta foxtrot delta echo india delta';
$x .= 'kilo india foxtrot hotel golf';
$x .= 'foxtrot hotel juliet juliet golf india delta india gamma hotel kilo';
$x .= 'lima gamma kilo echo foxtrot beta lima beta beta juliet alpha golf';
$x .= 'alpha juliet alpha kilo';
$x .= 'india kilo gamma lima lima kilo alpha lima echo lima';
$x .= 'beta foxtrot golf golf';
$x .= 'gamma lima golf delta golf golf alpha gamma gamma';
$x .= 'gamma lima delta kilo golf foxtrot gamma foxtrot delta golf foxtrot gamma';
echo strlen($x);
