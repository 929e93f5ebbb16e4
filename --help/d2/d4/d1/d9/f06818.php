<?php
$x = 'india delta juliet lima hotel alpha india hotel alpha kilo hotel';
$x .= 'echo alpha echo lima';
$x .= 'beta delta hotel india hotel kilo india gamma kilo';
$x .= 'delta gamma golf golf delta alpha beta';
$x .= 'hotel kilo alpha';
$x .= 'foxtrot lima foxtrot golf echo foxtrot beta juliet';
$x .= 'golf kilo india';
$x .= 'juliet kilo hotel foxtrot gamma delta foxtrot echo beta juliet juliet';
$x .= 'foxtrot lima hotel';
$x .= 'kilo lima gamma delta alpha juliet india lima';
$x .= 'alpha alpha lima echo';
$x .= 'golf juliet lima kilo delta hotel echo juliet foxtrot beta';
$x .= 'lima echo gamma gamma juliet kilo echo juliet golf kilo';
$x .= 'delta delta juliet beta';
echo strlen($x);
