<?php
$x = 'echo delta golf alpha echo golf';
$x .= 'lima delta beta beta delta alpha hotel juliet';
$x .= 'kilo kilo echo juliet echo alpha hotel india lima beta echo hotel';
$x .= 'lima lima hotel juliet delta india lima echo india beta';
$x .= 'golf beta lima juliet kilo golf india echo lima hotel hotel';
$x .= 'india delta lima echo';
$x .= 'foxtrot lima lima kilo';
$x .= 'echo echo foxtrot india beta hotel kilo foxtrot india echo';
$x .= 'foxtrot echo lima gamma kilo lima';
echo strlen($x);
