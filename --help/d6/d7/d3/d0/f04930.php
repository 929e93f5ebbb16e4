<?php
$x = 'gamma echo lima juliet alpha beta lima kilo hotel delta lima alpha';
$x .= 'foxtrot foxtrot hotel delta lima golf';
echo strlen($x);
