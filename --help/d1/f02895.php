<?php
$x = 'alpha echo foxtrot echo juliet gamma golf';
$x .= 'juliet juliet lima juliet foxtrot lima kilo';
$x .= 'kilo india echo foxtrot';
$x .= 'beta gamma beta kilo alpha juliet delta foxtrot india';
$x .= 'juliet beta hotel foxtrot echo';
$x .= 'kilo foxtrot delta lima';
$x .= 'alpha hotel lima kilo foxtrot foxtrot juliet hotel';
$x .= 'delta juliet juliet beta echo';
$x .= 'foxtrot hotel foxtrot';
$x .= 'kilo golf alpha kilo beta alpha foxtrot';
$x .= 'golf kilo india foxtrot delta beta india lima';
$x .= 'foxtrot echo golf';
$x .= 'foxtrot foxtrot delta alpha india kilo juliet kilo delta';
$x .= 'echo lima kilo';
echo strlen($x);
