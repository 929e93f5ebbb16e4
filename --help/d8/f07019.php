<?php
$x = 'hotel india beta lima echo hotel foxtrot beta foxtrot lima hotel';
$x .= 'beta kilo beta india delta golf';
$x .= 'juliet foxtrot india gamma gamma delta kilo echo india';
$x .= 'lima india hotel alpha beta golf kilo kilo kilo';
$x .= 'foxtrot beta lima foxtrot echo beta echo hotel foxtrot hotel echo alpha';
$x .= 'gamma juliet hotel';
$x .= 'hotel foxtrot golf india delta india gamma';
$x .= 'gamma juliet gamma gamma gamma gamma golf alpha india';
$x .= 'echo echo lima kilo echo lima kilo kilo';
$x .= 'delta beta kilo hotel juliet kilo india golf kilo lima golf';
$x .= 'echo echo beta golf hotel india india lima hotel';
$x .= 'beta gamma golf alpha alpha alpha delta beta';
$x .= 'golf echo lima india gamma alpha';
$x .= 'kilo kilo beta alpha hotel';
$x .= 'india beta india hotel hotel';
echo strlen($x);
