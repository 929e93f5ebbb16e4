<?php
$x = 'gamma foxtrot beta beta alpha';
$x .= 'alpha gamma gamma india india beta beta hotel beta';
$x .= 'gamma hotel lima alpha';
$x .= 'india juliet golf golf delta gamma lima delta lima';
$x .= 'beta foxtrot gamma delta golf lima india foxtrot india foxtrot kilo';
$x .= 'kilo foxtrot kilo juliet foxtrot kilo echo foxtrot beta golf';
$x .= 'hotel hotel alpha echo alpha delta echo golf';
$x .= 'india echo golf echo india kilo foxtrot beta lima lima alpha kilo';
$x .= 'juliet golf kilo india juliet alpha delta india';
$x .= 'india foxtrot delta gamma india delta kilo foxtrot lima india';
$x .= 'alpha gamma alpha hotel';
$x .= 'kilo gamma beta kilo alpha delta kilo gamma echo alpha lima juliet';
$x .= 'lima gamma india lima echo alpha lima alpha india hotel alpha delta';
$x .= 'echo delta alpha hotel echo delta alpha lima india beta';
$x .= 'beta alpha golf kilo';
echo strlen($x);
