<?php
$x = 'juliet india lima alpha lima echo';
$x .= 'hotel delta alpha hotel juliet juliet';
echo strlen($x);
