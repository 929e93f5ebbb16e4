<?php
$x = 'kilo delta hotel echo juliet';
$x .= 'foxtrot gamma delta beta lima lima hotel delta alpha lima';
echo strlen($x);
