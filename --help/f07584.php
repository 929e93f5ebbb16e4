<?php
$x = 'hotel echo lima alpha beta delta kilo hotel echo golf';
$x .= 'lima kilo alpha delta';
$x .= 'lima golf echo kilo gamma gamma lima india kilo';
$x .= 'foxtrot echo juliet';
$x .= 'lima kilo india alpha alpha beta india kilo foxtrot';
$x .= 'lima gamma lima lima beta juliet golf delta echo lima';
$x .= 'alpha india lima juliet hotel alpha india echo kilo alpha alpha';
$x .= 'lima hotel kilo gamma juliet delta lima juliet golf alpha';
echo strlen($x);
