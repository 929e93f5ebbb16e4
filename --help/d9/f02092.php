<?php
$x = 'juliet delta delta beta lima golf beta juliet hotel lima juliet alpha';
$x .= 'lima alpha hotel delta';
$x .= 'hotel hotel beta echo beta kilo delta golf';
$x .= 'echo lima india echo alpha alpha golf alpha';
echo strlen($x);
