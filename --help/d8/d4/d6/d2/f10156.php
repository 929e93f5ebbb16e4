<?php
$x = 'golf india alpha';
$x .= 'beta echo golf golf golf beta alpha beta';
$x .= 'kilo foxtrot foxtrot echo india lima golf hotel delta gamma';
$x .= 'lima alpha kilo echo india delta juliet lima alpha kilo golf';
$x .= 'hotel echo foxtrot gamma echo';
$x .= 'golf delta india juliet alpha alpha foxtrot';
echo strlen($x);
