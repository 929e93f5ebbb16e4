<?php
$x = 'golf alpha beta delta golf hotel alpha alpha gamma beta gamma gamma';
$x .= 'delta gamma lima juliet beta lima delta hotel delta lima india';
$x .= 'delta kilo juliet foxtrot juliet alpha juliet gamma juliet gamma alpha beta';
$x .= 'beta juliet golf gamma hotel gamma beta echo delta';
$x .= 'india kilo juliet hotel';
$x .= 'beta delta gamma';
$x .= 'lima beta delta lima foxtrot foxtrot kilo';
$x .= 'echo juliet foxtrot golf delta juliet beta foxtrot gamma';
echo strlen($x);
