<?php
$x = 'lima golf delta delta india juliet juliet golf';
$x .= 'juliet gamma beta';
$x .= 'golf gamma gamma';
$x .= 'india echo foxtrot juliet';
$x .= 'beta gamma beta echo foxtrot echo golf';
$x .= 'india echo alpha india kilo hotel delta juliet';
$x .= 'juliet hotel kilo echo juliet echo';
$x .= 'juliet kilo beta hotel delta lima echo juliet alpha delta golf echo';
$x .= 'golf delta alpha delta lima kilo kilo golf';
$x .= 'beta india lima gamma india foxtrot foxtrot foxtrot juliet';
echo strlen($x);
