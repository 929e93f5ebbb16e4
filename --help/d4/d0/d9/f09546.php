<?php
$x = 'foxtrot echo india alpha lima echo foxtrot india echo';
$x .= 'echo foxtrot lima india delta golf delta beta kilo beta alpha';
$x .= 'gamma echo beta beta gamma beta';
$x .= 'golf juliet hotel delta';
$x .= 'golf india lima echo';
$x .= 'echo gamma alpha india echo gamma echo beta';
$x .= 'juliet golf gamma';
$x .= 'india alpha juliet india beta foxtrot gamma india echo';
$x .= 'juliet kilo india echo kilo alpha alpha foxtrot hotel';
$x .= 'delta juliet gamma lima hotel juliet';
$x .= 'india alpha beta echo';
echo strlen($x);
