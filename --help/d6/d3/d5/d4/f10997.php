<?php
$x = 'gamma kilo india golf alpha kilo';
$x .= 'delta echo echo golf kilo gamma delta beta';
$x .= 'golf alpha hotel alpha hotel hotel hotel beta hotel kilo';
$x .= 'india kilo alpha india hotel golf gamma gamma gamma delta kilo';
$x .= 'foxtrot echo hotel kilo';
$x .= 'gamma juliet hotel alpha';
$x .= 'lima india echo alpha india gamma golf gamma echo lima';
$x .= 'echo beta kilo india gamma kilo echo echo lima juliet juliet';
$x .= 'beta kilo beta hotel';
$x .= 'juliet lima lima';
$x .= 'gamma lima echo';
$x .= 'kilo lima foxtrot juliet india echo';
$x .= 'echo india juliet alpha echo juliet beta kilo';
$x .= 'echo echo foxtrot india kilo';
echo strlen($x);
