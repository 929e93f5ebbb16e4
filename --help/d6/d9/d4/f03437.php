<?php
$x = 'echo foxtrot alpha';
$x .= 'gamma lima kilo juliet delta alpha hotel gamma';
$x .= 'hotel delta lima golf echo';
$x .= 'hotel beta golf kilo juliet';
$x .= 'hotel kilo delta alpha kilo hotel hotel';
echo strlen($x);
