<?php
$x = 'delta lima beta echo gamma alpha india hotel lima alpha';
$x .= 'hotel india lima echo lima delta delta kilo';
$x .= 'hotel juliet hotel hotel';
$x .= 'delta alpha echo india lima juliet hotel delta lima';
$x .= 'lima gamma kilo golf delta lima kilo echo delta golf';
$x .= 'echo golf juliet gamma golf delta india';
$x .= 'alpha echo kilo kilo delta';
echo strlen($x);
