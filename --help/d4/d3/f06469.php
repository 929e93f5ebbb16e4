<?php
$x = 'juliet golf beta golf';
$x .= 'foxtrot delta india beta golf alpha hotel india echo beta lima india';
$x .= 'echo india beta alpha echo gamma';
$x .= 'hotel delta hotel gamma foxtrot';
$x .= 'india hotel delta golf beta foxtrot delta alpha';
$x .= 'beta india kilo lima delta delta';
$x .= 'gamma golf india';
$x .= 'foxtrot gamma juliet juliet alpha golf';
$x .= 'echo hotel juliet hotel beta';
$x .= 'foxtrot juliet alpha golf india foxtrot kilo delta';
$x .= 'juliet alpha juliet hotel echo echo lima hotel beta delta echo gamma';
$x .= 'kilo beta hotel delta gamma kilo';
$x .= 'delta hotel delta golf echo';
$x .= 'gamma alpha alpha beta juliet beta';
$x .= 'delta kilo foxtrot gamma foxtrot';
echo strlen($x);
