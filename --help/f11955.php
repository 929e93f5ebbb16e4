<?php
$x = 'kilo foxtrot delta echo lima india juliet';
$x .= 'delta gamma lima kilo juliet';
$x .= 'hotel echo juliet foxtrot juliet hotel foxtrot';
$x .= 'gamma golf delta beta golf hotel gamma kilo';
$x .= 'gamma golf india beta echo lima golf kilo alpha india juliet hotel';
$x .= 'juliet india beta india gamma';
$x .= 'alpha echo gamma hotel lima';
$x .= 'india alpha beta';
$x .= 'alpha echo echo echo india beta';
$x .= 'foxtrot juliet echo delta echo hotel';
$x .= 'gamma alpha golf foxtrot kilo';
$x .= 'delta delta kilo gamma delta kilo';
$x .= 'juliet beta lima beta kilo echo india hotel delta delta kilo delta';
$x .= 'gamma beta foxtrot india kilo foxtrot gamma juliet alpha foxtrot hotel';
echo strlen($x);
