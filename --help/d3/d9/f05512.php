<?php
$x = 'foxtrot hotel delta';
$x .= 'hotel hotel echo beta lima foxtrot juliet alpha';
echo strlen($x);
