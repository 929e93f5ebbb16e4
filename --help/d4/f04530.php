<?php
$x = 'kilo beta echo beta lima';
$x .= 'juliet echo golf echo juliet kilo';
$x .= 'golf golf lima echo beta kilo juliet lima golf foxtrot alpha gamma';
$x .= 'gamma alpha hotel juliet';
$x .= 'echo kilo echo india alpha india lima lima echo lima delta';
$x .= 'golf lima india kilo india beta alpha';
$x .= 'juliet kilo golf delta juliet foxtrot';
$x .= 'juliet kilo golf beta alpha';
$x .= 'foxtrot lima india lima hotel alpha alpha kilo juliet juliet echo echo';
$x .= 'kilo kilo beta foxtrot kilo gamma lima';
$x .= 'lima india echo foxtrot juliet juliet echo india foxtrot hotel india gamma';
$x .= 'delta kilo hotel kilo india india india india hotel beta beta foxtrot';
$x .= 'echo alpha india lima hotel foxtrot kilo juliet hotel india lima kilo';
echo strlen($x);
