<?php
$x = 'golf lima india kilo beta kilo juliet';
$x .= 'gamma kilo juliet lima lima delta beta echo lima beta alpha';
$x .= 'lima foxtrot gamma lima beta';
$x .= 'alpha kilo hotel india kilo echo lima juliet beta juliet delta';
$x .= 'foxtrot juliet juliet kilo lima delta';
$x .= 'hotel india hotel lima india kilo alpha beta india alpha juliet foxtrot';
$x .= 'india alpha alpha juliet alpha hotel golf kilo echo gamma juliet';
$x .= 'india lima hotel hotel lima hotel delta kilo';
$x .= 'echo foxtrot echo delta kilo';
$x .= 'lima india gamma kilo alpha india foxtrot beta';
echo strlen($x);
