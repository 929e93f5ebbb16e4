<?php
$x = 'echo foxtrot gamma alpha golf echo lima alpha india';
$x .= 'lima foxtrot lima';
$x .= 'alpha juliet alpha delta golf lima hotel hotel alpha india';
$x .= 'beta foxtrot lima kilo lima golf kilo';
$x .= 'foxtrot lima kilo echo lima echo india golf golf delta alpha';
$x .= 'golf india gamma delta golf india india lima';
$x .= 'alpha lima beta golf delta gamma lima kilo hotel kilo kilo kilo';
$x .= 'delta lima beta delta delta juliet foxtrot lima lima india';
echo strlen($x);
