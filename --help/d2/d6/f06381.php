<?php
$x = 'golf golf alpha beta delta echo gamma';
$x .= 'echo hotel india hotel foxtrot echo foxtrot juliet beta';
$x .= 'golf gamma delta kilo india golf hotel echo gamma juliet juliet';
$x .= 'alpha beta hotel foxtrot juliet india lima golf alpha juliet kilo lima';
$x .= 'hotel lima gamma';
$x .= 'hotel lima echo';
$x .= 'gamma foxtrot delta india juliet golf kilo delta delta';
$x .= 'lima foxtrot kilo delta juliet foxtrot';
$x .= 'foxtrot india delta kilo foxtrot foxtrot delta';
$x .= 'gamma hotel alpha';
$x .= 'juliet kilo echo golf beta delta hotel juliet india juliet hotel';
$x .= 'juliet foxtrot india hotel lima';
$x .= 'lima kilo lima';
$x .= 'india echo beta juliet';
$x .= 'kilo foxtrot alpha beta echo india hotel beta gamma beta lima delta';
echo strlen($x);
