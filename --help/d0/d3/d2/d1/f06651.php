<?php
$x = 'kilo alpha juliet alpha echo kilo delta hotel foxtrot golf echo juliet';
$x .= 'alpha beta juliet beta lima lima gamma';
$x .= 'foxtrot echo beta';
$x .= 'foxtrot foxtrot alpha alpha lima delta echo echo';
$x .= 'delta foxtrot delta golf india';
$x .= 'gamma foxtrot alpha alpha alpha gamma lima golf golf delta gamma';
$x .= 'kilo juliet kilo echo echo alpha lima hotel delta alpha kilo beta';
$x .= 'kilo alpha kilo delta';
$x .= 'india delta juliet hotel delta golf lima juliet hotel';
$x .= 'lima hotel lima delta';
$x .= 'golf hotel echo kilo delta echo';
$x .= 'delta echo delta golf kilo juliet alpha';
echo strlen($x);
