<?php
$x = 'alpha juliet delta hotel india gamma india';
$x .= 'hotel delta echo kilo india juliet golf juliet india hotel foxtrot';
$x .= 'gamma india delta juliet alpha golf golf india';
$x .= 'delta echo india echo kilo';
echo strlen($x);
