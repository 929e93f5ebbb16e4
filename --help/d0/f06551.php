<?php
$x = 'echo echo beta lima foxtrot';
$x .= 'echo echo delta kilo';
$x .= 'golf gamma alpha golf hotel delta hotel kilo';
$x .= 'echo delta echo lima gamma india delta lima delta';
$x .= 'gamma echo juliet foxtrot juliet juliet india';
$x .= 'alpha delta delta foxtrot';
$x .= 'juliet india golf golf echo lima alpha juliet india';
$x .= 'alpha alpha kilo lima echo';
$x .= 'kilo lima hotel beta golf alpha delta beta';
$x .= 'india gamma alpha echo juliet golf golf hotel juliet kilo lima delta';
$x .= 'alpha delta alpha kilo echo foxtrot gamma';
$x .= 'foxtrot gamma hotel lima';
$x .= 'india delta juliet juliet delta kilo kilo gamma delta hotel';
$x .= 'beta india delta beta lima delta hotel lima kilo';
echo strlen($x);
