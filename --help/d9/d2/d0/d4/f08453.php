<?php
$x = 'kilo delta hotel india golf alpha golf hotel';
$x .= 'lima foxtrot kilo delta delta';
$x .= 'hotel delta kilo beta juliet';
$x .= 'beta echo juliet echo delta echo';
$x .= 'kilo beta foxtrot beta india';
$x .= 'juliet india echo india delta echo gamma gamma hotel india beta';
echo strlen($x);
