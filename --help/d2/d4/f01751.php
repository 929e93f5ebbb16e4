<?php
$x = 'alpha delta hotel alpha alpha golf delta';
$x .= 'gamma alpha kilo india delta india';
$x .= 'beta lima foxtrot echo golf india echo beta golf';
$x .= 'beta alpha golf alpha golf';
$x .= 'foxtrot gamma gamma juliet foxtrot gamma';
$x .= 'delta golf echo india alpha alpha beta echo';
$x .= 'golf hotel beta india';
$x .= 'gamma kilo kilo hotel alpha kilo echo juliet gamma';
echo strlen($x);
