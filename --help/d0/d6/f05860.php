<?php
$x = 'alpha kilo alpha beta delta gamma echo echo hotel delta delta';
$x .= 'kilo golf echo beta alpha';
$x .= 'kilo delta juliet hotel alpha';
$x .= 'alpha lima alpha echo foxtrot';
$x .= 'juliet echo echo';
echo strlen($x);
