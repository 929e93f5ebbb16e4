<?php
$x = 'alpha india kilo delta echo beta';
$x .= 'gamma lima india hotel lima lima';
$x .= 'alpha hotel delta';
$x .= 'gamma echo india';
echo strlen($x);
