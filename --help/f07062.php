<?php
$x = 'alpha lima juliet india hotel';
$x .= 'alpha kilo hotel echo lima lima beta hotel juliet foxtrot';
$x .= 'echo alpha beta lima';
$x .= 'kilo gamma foxtrot juliet golf alpha hotel';
$x .= 'foxtrot alpha delta';
$x .= 'lima golf delta echo india lima echo foxtrot echo juliet echo juliet';
$x .= 'kilo alpha delta kilo golf kilo lima echo hotel';
$x .= 'echo golf beta foxtrot delta kilo india kilo kilo';
$x .= 'foxtrot golf india juliet kilo foxtrot juliet kilo beta delta';
$x .= 'golf echo delta india lima';
$x .= 'hotel beta golf beta hotel delta kilo lima';
$x .= 'echo kilo alpha';
$x .= 'kilo alpha alpha beta juliet kilo kilo';
echo strlen($x);
