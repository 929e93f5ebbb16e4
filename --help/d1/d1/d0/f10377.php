<?php
$x = 'gamma lima india';
$x .= 'hotel juliet golf gamma juliet delta india gamma beta kilo lima beta';
$x .= 'delta foxtrot kilo echo alpha delta alpha echo golf hotel kilo echo';
$x .= 'juliet hotel echo beta alpha hotel juliet juliet juliet hotel echo hotel';
$x .= 'kilo echo lima juliet gamma';
$x .= 'lima echo golf echo lima foxtrot';
echo strlen($x);
