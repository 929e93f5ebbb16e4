<?php
$x = 'foxtrot delta juliet beta foxtrot golf lima india';
$x .= 'echo delta hotel delta hotel delta kilo beta delta';
echo strlen($x);
