<?php
$x = 'hotel juliet golf gamma lima juliet india hotel echo foxtrot echo lima';
$x .= 'foxtrot juliet alpha hotel juliet alpha';
$x .= 'delta gamma kilo';
$x .= 'gamma golf juliet juliet juliet';
$x .= 'delta gamma beta beta kilo echo foxtrot lima golf juliet';
$x .= 'echo foxtrot foxtrot';
$x .= 'hotel juliet golf echo';
echo strlen($x);
