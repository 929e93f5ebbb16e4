<?php
$x = 'delta alpha gamma gamma gamma golf';
$x .= 'kilo beta india beta gamma hotel';
$x .= 'foxtrot echo beta lima gamma hotel delta alpha kilo india';
$x .= 'india delta kilo india juliet kilo foxtrot delta';
echo strlen($x);
