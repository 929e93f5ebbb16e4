<?php
$x = 'beta kilo juliet hotel delta foxtrot echo lima foxtrot hotel juliet';
$x .= 'lima beta echo beta lima alpha juliet beta';
$x .= 'lima alpha lima echo';
$x .= 'lima juliet juliet delta delta foxtrot delta delta';
$x .= 'foxtrot kilo india';
$x .= 'delta kilo alpha alpha delta';
$x .= 'hotel alpha juliet';
$x .= 'gamma golf foxtrot juliet foxtrot juliet hotel lima golf foxtrot hotel';
$x .= 'india delta beta juliet alpha lima beta echo echo';
$x .= 'delta juliet beta juliet golf kilo';
$x .= 'delta hotel hotel alpha alpha foxtrot';
$x .= 'kilo delta gamma juliet alpha kilo foxtrot gamma lima';
$x .= 'hotel gamma kilo foxtrot beta beta delta hotel india gamma gamma';
$x .= 'foxtrot kilo hotel foxtrot delta';
echo strlen($x);
