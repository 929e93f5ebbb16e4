<?php
$x = 'delta echo hotel foxtrot india echo';
$x .= 'hotel delta alpha alpha kilo alpha beta beta beta';
echo strlen($x);
