<?php
$x = 'juliet echo lima foxtrot echo';
$x .= 'alpha kilo echo foxtrot hotel delta juliet echo gamma';
$x .= 'golf lima india alpha kilo beta kilo';
$x .= 'foxtrot alpha india';
$x .= 'delta hotel beta alpha india';
echo strlen($x);
