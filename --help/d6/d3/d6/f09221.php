<?php
$x = 'kilo beta gamma alpha delta hotel delta kilo golf gamma hotel india';
$x .= 'foxtrot juliet echo juliet lima delta juliet hotel lima juliet delta lima';
$x .= 'lima india beta kilo alpha kilo gamma lima india foxtrot india';
echo strlen($x);
