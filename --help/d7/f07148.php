<?php
$x = 'kilo hotel juliet juliet kilo';
$x .= 'gamma gamma kilo kilo india india delta';
$x .= 'foxtrot india lima beta foxtrot echo india juliet india';
$x .= 'lima delta gamma kilo kilo lima kilo';
$x .= 'beta delta foxtrot';
$x .= 'gamma kilo lima foxtrot hotel';
$x .= 'alpha echo juliet delta kilo kilo';
$x .= 'delta lima golf foxtrot foxtrot lima echo alpha echo foxtrot';
$x .= 'gamma juliet juliet beta alpha hotel kilo echo gamma';
echo strlen($x);
