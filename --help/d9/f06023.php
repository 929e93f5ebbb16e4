<?php
$x = 'echo echo foxtrot hotel';
$x .= 'lima delta juliet golf india echo kilo hotel delta';
$x .= 'delta kilo hotel hotel india';
$x .= 'echo gamma alpha kilo alpha';
$x .= 'lima beta golf india golf';
$x .= 'hotel alpha kilo foxtrot gamma alpha juliet echo juliet juliet india';
echo strlen($x);
