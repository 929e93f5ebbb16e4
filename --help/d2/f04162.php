<?php
$x = 'hotel delta gamma gamma kilo lima alpha india india';
$x .= 'gamma delta delta beta lima echo kilo gamma';
$x .= 'echo india beta alpha hotel juliet kilo foxtrot echo india';
$x .= 'delta lima beta lima delta delta lima beta';
$x .= 'juliet gamma lima india';
$x .= 'foxtrot alpha delta echo alpha foxtrot gamma delta lima beta lima alpha';
$x .= 'india foxtrot delta juliet foxtrot';
$x .= 'hotel alpha alpha hotel kilo beta';
$x .= 'alpha foxtrot hotel foxtrot foxtrot juliet alpha foxtrot juliet hotel';
$x .= 'india alpha juliet gamma foxtrot echo india india echo lima';
$x .= 'delta delta lima gamma juliet juliet juliet kilo alpha hotel golf lima';
$x .= 'gamma juliet foxtrot foxtrot kilo golf delta alpha alpha india foxtrot';
$x .= 'juliet lima echo alpha kilo kilo kilo';
echo strlen($x);
