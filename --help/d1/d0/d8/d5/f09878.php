<?php
$x = 'echo echo beta india gamma kilo';
$x .= 'echo india kilo gamma kilo golf';
$x .= 'echo india gamma gamma kilo india';
$x .= 'juliet delta kilo foxtrot lima kilo alpha alpha gamma';
$x .= 'echo golf india';
$x .= 'foxtrot alpha india echo gamma golf alpha kilo';
$x .= 'juliet lima echo gamma india echo echo foxtrot gamma india gamma';
$x .= 'gamma beta beta gamma';
$x .= 'foxtrot juliet juliet juliet gamma kilo golf alpha kilo echo alpha alpha';
$x .= 'india alpha foxtrot echo alpha kilo echo hotel';
$x .= 'juliet alpha foxtrot lima echo foxtrot lima delta';
echo strlen($x);
