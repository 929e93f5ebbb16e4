<?php
$x = 'juliet beta lima delta india gamma india beta echo gamma india';
$x .= 'echo hotel lima delta echo echo foxtrot';
$x .= 'foxtrot golf alpha';
$x .= 'kilo echo alpha';
$x .= 'beta delta lima delta gamma gamma juliet kilo foxtrot';
$x .= 'kilo kilo lima juliet gamma india juliet foxtrot alpha lima gamma alpha';
$x .= 'golf lima lima kilo beta india lima delta';
$x .= 'kilo beta kilo';
$x .= 'foxtrot juliet alpha india hotel beta india';
$x .= 'lima foxtrot alpha juliet';
echo strlen($x);
