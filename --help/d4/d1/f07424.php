<?php
$x = 'lima delta kilo kilo alpha beta delta';
$x .= 'echo hotel lima kilo beta delta lima kilo lima';
$x .= 'foxtrot gamma golf delta golf delta kilo lima lima beta';
$x .= 'foxtrot echo golf delta echo hotel foxtrot beta hotel echo india';
$x .= 'foxtrot echo foxtrot echo beta delta echo lima lima hotel echo kilo';
$x .= 'foxtrot juliet india';
$x .= 'delta lima hotel india echo juliet alpha juliet hotel echo alpha foxtrot';
$x .= 'delta hotel kilo lima golf foxtrot gamma golf gamma kilo';
$x .= 'delta gamma foxtrot kilo alpha';
$x .= 'gamma echo kilo india delta';
$x .= 'beta kilo echo india';
$x .= 'delta gamma lima';
$x .= 'delta juliet hotel juliet gamma alpha india foxtrot alpha';
echo strlen($x);
