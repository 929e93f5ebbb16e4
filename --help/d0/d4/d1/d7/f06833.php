<?php
$x = 'india india foxtrot foxtrot kilo india echo juliet juliet';
$x .= 'kilo golf echo juliet india hotel india kilo';
$x .= 'hotel gamma juliet';
$x .= 'echo kilo gamma alpha foxtrot kilo echo beta alpha foxtrot';
$x .= 'beta foxtrot india kilo india juliet';
$x .= 'gamma gamma gamma juliet india kilo golf foxtrot gamma';
$x .= 'hotel delta hotel kilo delta alpha gamma kilo echo golf juliet hotel';
$x .= 'hotel delta juliet echo alpha hotel hotel juliet echo india foxtrot';
$x .= 'foxtrot foxtrot juliet juliet lima delta hotel kilo gamma hotel lima hotel';
$x .= 'gamma echo kilo delta golf';
$x .= 'delta india foxtrot lima india india';
$x .= 'golf echo kilo echo';
$x .= 'india juliet juliet golf delta india echo golf beta foxtrot';
echo strlen($x);
