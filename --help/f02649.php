<?php
$x = 'echo kilo foxtrot kilo kilo kilo alpha';
$x .= 'india golf gamma lima echo delta lima';
$x .= 'india beta hotel juliet';
$x .= 'juliet hotel kilo lima juliet hotel delta india beta lima kilo';
$x .= 'echo foxtrot kilo golf hotel alpha';
$x .= 'beta lima echo hotel delta golf juliet hotel alpha';
$x .= 'gamma delta juliet delta hotel beta gamma juliet india foxtrot alpha alpha';
$x .= 'india juliet lima gamma';
$x .= 'lima delta echo golf alpha india india beta kilo echo gamma';
$x .= 'alpha hotel alpha india echo india beta';
$x .= 'beta juliet juliet kilo lima alpha lima hotel kilo india';
echo strlen($x);
