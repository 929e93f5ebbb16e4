<?php
$x = 'kilo lima kilo foxtrot';
$x .= 'alpha hotel beta kilo lima golf juliet delta juliet hotel lima delta';
$x .= 'lima delta juliet lima delta gamma golf beta';
$x .= 'golf juliet hotel delta juliet india gamma delta beta';
echo strlen($x);
