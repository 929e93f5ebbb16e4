<?php
$x = 'lima juliet golf beta alpha beta india';
$x .= 'hotel foxtrot golf echo lima beta';
$x .= 'foxtrot lima hotel gamma kilo golf india alpha juliet';
$x .= 'hotel beta india foxtrot foxtrot delta echo foxtrot kilo';
$x .= 'echo juliet juliet foxtrot';
$x .= 'lima alpha alpha alpha gamma echo india india alpha';
$x .= 'lima india lima beta beta kilo foxtrot gamma gamma';
$x .= 'juliet india beta delta hotel delta hotel echo gamma foxtrot delta alpha';
$x .= 'lima foxtrot echo gamma foxtrot juliet hotel';
$x .= 'juliet foxtrot echo kilo juliet beta lima hotel lima';
$x .= 'echo beta alpha india lima juliet lima golf hotel delta alpha gamma';
$x .= 'beta india gamma india delta juliet golf juliet beta golf india';
$x .= 'hotel delta india alpha india alpha alpha juliet delta golf foxtrot alpha';
$x .= 'alpha gamma echo';
echo strlen($x);
