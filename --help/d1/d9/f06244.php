<?php
$x = 'india echo lima kilo echo';
$x .= 'lima echo foxtrot delta';
$x .= 'india delta foxtrot echo alpha kilo lima foxtrot gamma';
$x .= 'alpha juliet juliet juliet alpha delta juliet golf kilo';
$x .= 'lima juliet echo kilo alpha alpha foxtrot lima';
$x .= 'echo foxtrot juliet delta';
$x .= 'india kilo india';
echo strlen($x);
