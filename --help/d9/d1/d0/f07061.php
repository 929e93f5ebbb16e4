<?php
$x = 'lima kilo beta lima';
$x .= 'gamma foxtrot india juliet gamma hotel echo delta';
$x .= 'echo golf delta gamma foxtrot foxtrot';
$x .= 'delta golf juliet india india lima echo';
$x .= 'golf juliet hotel gamma kilo india echo gamma india';
$x .= 'foxtrot delta alpha alpha';
$x .= 'kilo kilo gamma golf kilo juliet hotel golf golf india echo india';
$x .= 'india beta lima golf india delta kilo kilo echo kilo';
$x .= 'hotel foxtrot echo foxtrot alpha alpha lima';
$x .= 'delta alpha delta foxtrot gamma';
$x .= 'kilo echo delta juliet foxtrot golf juliet hotel gamma lima delta delta';
$x .= 'kilo delta lima echo kilo india hotel gamma beta';
$x .= 'hotel hotel echo delta';
$x .= 'alpha alpha kilo golf india juliet golf beta golf juliet';
$x .= 'alpha echo juliet alpha beta delta';
$x .= 'beta hotel golf lima gamma beta delta';
$x .= 'echo india kilo beta echo lima';
echo strlen($x);
