<?php
$x = 'foxtrot beta gamma lima hotel delta hotel gamma echo india';
$x .= 'golf kilo gamma juliet beta juliet';
echo strlen($x);
