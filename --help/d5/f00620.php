<?php
$x = 'gamma india echo lima beta gamma hotel golf juliet delta';
$x .= 'echo foxtrot gamma beta juliet delta';
$x .= 'lima gamma echo golf echo gamma';
$x .= 'golf juliet foxtrot hotel delta juliet';
echo strlen($x);
