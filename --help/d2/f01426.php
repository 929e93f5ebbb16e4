<?php
$x = 'kilo foxtrot lima foxtrot delta delta kilo gamma india beta';
$x .= 'alpha juliet beta gamma alpha';
$x .= 'beta alpha kilo juliet kilo delta lima beta';
$x .= 'hotel delta hotel juliet foxtrot juliet foxtrot gamma';
$x .= 'golf golf echo beta india india india';
$x .= 'kilo delta juliet beta alpha gamma delta gamma india juliet';
$x .= 'gamma delta kilo beta lima india alpha kilo kilo delta';
$x .= 'india echo alpha beta alpha golf golf foxtrot delta';
$x .= 'echo juliet juliet alpha echo gamma india';
echo strlen($x);
