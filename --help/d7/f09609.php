<?php
$x = 'foxtrot gamma alpha kilo lima beta alpha echo golf foxtrot beta foxtrot';
$x .= 'hotel delta alpha beta';
echo strlen($x);
