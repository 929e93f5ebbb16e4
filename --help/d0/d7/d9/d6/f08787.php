<?php
$x = 'juliet kilo kilo gamma hotel kilo lima juliet kilo lima alpha lima';
$x .= 'hotel delta india lima echo echo';
echo strlen($x);
