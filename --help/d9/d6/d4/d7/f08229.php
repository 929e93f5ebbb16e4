<?php
$x = 'india delta golf echo juliet alpha delta hotel foxtrot juliet delta';
$x .= 'hotel echo echo';
$x .= 'golf foxtrot kilo hotel echo beta';
$x .= 'gamma foxtrot hotel kilo alpha juliet hotel gamma delta gamma lima';
$x .= 'lima delta beta';
$x .= 'hotel gamma kilo lima';
$x .= 'lima kilo india echo golf juliet juliet foxtrot foxtrot lima';
$x .= 'delta lima echo';
$x .= 'gamma delta foxtrot gamma alpha hotel lima india india';
$x .= 'beta hotel gamma juliet';
$x .= 'alpha echo juliet india delta alpha';
$x .= 'delta hotel lima kilo beta alpha juliet echo alpha gamma';
echo strlen($x);
