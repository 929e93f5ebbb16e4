<?php
$x = 'india foxtrot echo hotel';
$x .= 'gamma delta lima';
$x .= 'delta gamma juliet hotel delta juliet india kilo echo';
$x .= 'lima beta hotel india kilo juliet india delta delta hotel delta';
$x .= 'beta delta kilo india lima beta kilo gamma hotel';
echo strlen($x);
