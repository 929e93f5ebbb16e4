<?php
$x = 'kilo juliet beta delta alpha gamma gamma gamma';
$x .= 'golf foxtrot beta delta';
$x .= 'golf beta golf beta hotel beta gamma hotel delta beta lima beta';
echo strlen($x);
