<?php
$x = 'golf juliet india india delta';
$x .= 'kilo foxtrot foxtrot india golf golf golf';
$x .= 'golf hotel delta hotel kilo echo beta kilo gamma delta golf';
$x .= 'india lima beta hotel echo kilo juliet kilo india';
$x .= 'echo juliet alpha';
$x .= 'golf kilo beta';
$x .= 'beta india echo foxtrot echo echo echo beta delta gamma foxtrot kilo';
echo strlen($x);
