<?php
$x = 'alpha india india';
$x .= 'kilo echo hotel delta kilo gamma';
$x .= 'kilo hotel golf kilo';
$x .= 'gamma india echo alpha lima kilo lima gamma hotel';
echo strlen($x);
