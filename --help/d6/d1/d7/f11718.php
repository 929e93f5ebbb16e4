<?php
$x = 'golf lima hotel juliet golf juliet delta delta juliet gamma delta';
$x .= 'beta juliet foxtrot golf hotel hotel';
$x .= 'hotel golf juliet';
$x .= 'beta echo juliet foxtrot juliet';
$x .= 'juliet hotel lima golf juliet india foxtrot kilo lima echo beta';
$x .= 'lima alpha gamma golf foxtrot echo gamma india golf lima alpha';
$x .= 'alpha juliet alpha';
$x .= 'alpha gamma delta india alpha';
$x .= 'beta echo hotel india golf lima lima';
$x .= 'juliet golf delta golf kilo juliet india alpha';
$x .= 'india india lima foxtrot alpha gamma india delta hotel india golf echo';
$x .= 'delta golf foxtrot foxtrot delta beta lima delta foxtrot delta';
$x .= 'echo echo golf hotel hotel lima juliet';
$x .= 'hotel golf alpha';
$x .= 'golf lima alpha hotel beta juliet alpha gamma india lima alpha echo';
$x .= 'juliet india juliet kilo delta kilo echo';
$x .= 'foxtrot juliet hotel beta lima kilo juliet';
echo strlen($x);
