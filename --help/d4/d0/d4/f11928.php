<?php
$x = 'echo juliet alpha';
$x .= 'delta juliet lima delta juliet delta hotel hotel';
$x .= 'gamma gamma gamma hotel kilo golf golf hotel delta hotel echo';
$x .= 'foxtrot juliet hotel beta beta';
$x .= 'foxtrot india golf juliet foxtrot alpha gamma hotel golf beta';
$x .= 'india juliet beta hotel lima gamma lima beta';
$x .= 'golf golf india lima alpha kilo juliet lima juliet gamma delta india';
$x .= 'india delta gamma beta gamma juliet hotel foxtrot gamma';
$x .= 'gamma india juliet beta delta beta juliet';
$x .= 'foxtrot lima india';
echo strlen($x);
