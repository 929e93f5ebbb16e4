<?php
$x = 'india beta lima echo india india delta lima alpha kilo';
$x .= 'juliet gamma echo delta alpha';
$x .= 'echo golf delta alpha beta beta india foxtrot gamma foxtrot delta lima';
$x .= 'hotel echo alpha';
$x .= 'lima india india hotel gamma alpha hotel foxtrot gamma gamma gamma lima';
$x .= 'kilo echo lima echo';
$x .= 'foxtrot alpha gamma';
$x .= 'juliet beta beta golf india lima kilo golf echo';
$x .= 'echo lima golf echo lima juliet gamma delta echo delta echo';
$x .= 'delta lima delta golf golf echo beta alpha lima';
$x .= 'delta golf alpha foxtrot hotel kilo india';
$x .= 'kilo foxtrot beta lima india lima gamma lima';
$x .= 'juliet hotel beta india golf gamma juliet foxtrot kilo alpha';
$x .= 'gamma echo gamma';
echo strlen($x);
