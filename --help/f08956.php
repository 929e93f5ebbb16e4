<?php
$x = 'lima alpha lima juliet golf hotel india delta juliet delta';
$x .= 'juliet delta golf alpha hotel beta';
$x .= 'golf alpha gamma india foxtrot gamma delta alpha';
$x .= 'kilo foxtrot delta gamma foxtrot hotel delta foxtrot foxtrot lima kilo';
$x .= 'gamma lima alpha delta hotel golf alpha kilo hotel';
$x .= 'kilo foxtrot golf juliet lima kilo juliet lima juliet';
$x .= 'foxtrot echo lima golf alpha kilo foxtrot beta india';
$x .= 'india alpha delta kilo golf alpha beta';
echo strlen($x);
