<?php
$x = 'gamma gamma beta echo foxtrot beta echo india delta';
$x .= 'foxtrot echo delta foxtrot';
$x .= 'echo foxtrot juliet golf alpha';
$x .= 'foxtrot lima golf delta foxtrot lima delta kilo';
$x .= 'golf alpha golf';
$x .= 'juliet foxtrot alpha lima lima golf kilo beta india gamma';
$x .= 'foxtrot juliet delta foxtrot india';
$x .= 'foxtrot gamma beta foxtrot alpha lima echo beta delta';
$x .= 'foxtrot delta lima hotel alpha gamma delta';
$x .= 'beta gamma lima golf golf';
$x .= 'beta delta golf beta';
$x .= 'lima beta golf kilo gamma kilo india hotel beta';
$x .= 'foxtrot golf india echo lima kilo foxtrot beta lima';
echo strlen($x);
