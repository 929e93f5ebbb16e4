<?php
$x = 'delta india india foxtrot';
$x .= 'gamma india india hotel lima lima golf beta foxtrot delta delta';
$x .= 'india gamma gamma';
$x .= 'alpha lima juliet kilo echo lima alpha alpha golf juliet india';
$x .= 'golf echo juliet hotel foxtrot';
$x .= 'gamma hotel kilo golf alpha golf';
$x .= 'lima kilo lima delta alpha';
echo strlen($x);
