<?php
$x = 'echo golf delta lima gamma india echo india lima kilo';
$x .= 'beta delta alpha india delta hotel';
$x .= 'echo lima echo foxtrot';
$x .= 'gamma india gamma india hotel';
$x .= 'echo golf kilo gamma hotel juliet echo echo juliet';
$x .= 'echo kilo kilo lima kilo india juliet kilo gamma gamma alpha';
$x .= 'gamma india hotel';
$x .= 'golf kilo lima hotel echo lima foxtrot golf hotel alpha juliet';
$x .= 'gamma juliet kilo hotel juliet lima alpha kilo echo beta gamma';
$x .= 'beta beta india kilo juliet gamma delta echo india';
$x .= 'beta alpha lima echo alpha';
$x .= 'beta foxtrot golf golf golf india';
$x .= 'delta kilo hotel india lima beta';
$x .= 'delta delta delta gamma golf beta';
$x .= 'delta hotel foxtrot echo gamma juliet delta';
echo strlen($x);
