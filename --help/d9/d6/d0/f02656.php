<?php
$x = 'lima gamma echo echo hotel foxtrot';
$x .= 'delta juliet gamma lima golf india juliet';
$x .= 'gamma delta echo echo juliet beta echo india gamma kilo india golf';
$x .= 'foxtrot gamma golf gamma alpha echo juliet hotel delta beta';
$x .= 'echo golf gamma alpha hotel hotel india foxtrot';
$x .= 'echo lima delta gamma hotel';
$x .= 'echo echo juliet lima hotel juliet';
$x .= 'india delta golf';
echo strlen($x);
