<?php
$x = 'delta echo golf juliet';
$x .= 'kilo hotel delta gamma';
echo strlen($x);
