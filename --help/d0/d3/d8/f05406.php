<?php
$x = 'kilo delta golf alpha delta';
$x .= 'echo juliet echo lima lima india golf india hotel alpha';
$x .= 'beta alpha beta india hotel delta juliet beta gamma delta golf';
$x .= 'hotel kilo juliet golf golf kilo';
$x .= 'india gamma hotel foxtrot delta gamma alpha juliet golf';
$x .= 'hotel hotel hotel hotel juliet hotel';
$x .= 'foxtrot echo beta delta kilo';
$x .= 'lima juliet beta';
$x .= 'juliet foxtrot foxtrot golf kilo echo juliet hotel delta';
$x .= 'foxtrot india kilo hotel beta echo beta foxtrot echo alpha juliet juliet';
$x .= 'echo hotel juliet golf kilo';
echo strlen($x);
