<?php
$x = 'lima kilo echo juliet kilo golf lima india india beta alpha kilo';
$x .= 'juliet foxtrot golf beta lima lima echo delta kilo kilo india india';
$x .= 'india hotel juliet india gamma beta alpha india hotel delta';
$x .= 'hotel delta golf alpha lima beta foxtrot';
echo strlen($x);
