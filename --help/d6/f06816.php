<?php
$x = 'echo india hotel delta alpha foxtrot delta kilo echo echo lima';
$x .= 'kilo india echo';
$x .= 'delta foxtrot hotel golf gamma';
$x .= 'kilo golf kilo foxtrot gamma juliet juliet juliet';
$x .= 'gamma juliet hotel echo juliet';
$x .= 'lima delta india echo alpha echo foxtrot echo juliet hotel';
$x .= 'echo lima juliet echo alpha lima hotel echo echo echo';
$x .= 'india foxtrot gamma india juliet kilo alpha gamma india';
$x .= 'lima hotel delta foxtrot gamma juliet juliet foxtrot';
$x .= 'echo echo alpha echo beta delta alpha';
$x .= 'foxtrot golf alpha';
$x .= 'hotel beta beta foxtrot alpha lima kilo golf lima';
$x .= 'kilo alpha golf gamma';
$x .= 'foxtrot hotel delta alpha hotel alpha india';
$x .= 'india foxtrot golf delta lima juliet gamma foxtrot beta foxtrot foxtrot india';
echo strlen($x);
