<?php
$x = 'hotel india beta golf delta delta lima echo gamma';
$x .= 'beta india echo hotel delta kilo gamma gamma';
$x .= 'delta juliet india kilo juliet foxtrot gamma juliet';
echo strlen($x);
