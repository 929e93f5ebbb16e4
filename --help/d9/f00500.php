<?php
$x = 'foxtrot beta echo foxtrot gamma kilo foxtrot';
$x .= 'gamma beta golf india hotel echo juliet hotel juliet golf echo gamma';
$x .= 'beta golf foxtrot golf juliet india echo juliet hotel gamma india';
$x .= 'golf lima hotel hotel';
$x .= 'beta gamma kilo gamma kilo kilo beta echo gamma beta';
$x .= 'foxtrot alpha beta lima gamma delta lima hotel delta lima gamma';
$x .= 'kilo delta golf golf foxtrot beta golf golf golf kilo hotel hotel';
$x .= 'echo golf india';
$x .= 'delta echo india foxtrot foxtrot gamma beta kilo juliet kilo delta juliet';
$x .= 'beta echo juliet foxtrot alpha juliet';
$x .= 'delta echo india lima foxtrot kilo alpha';
$x .= 'golf lima golf juliet alpha foxtrot lima juliet echo';
$x .= 'hotel hotel lima india foxtrot delta golf juliet lima beta hotel foxtrot';
$x .= 'golf juliet india beta echo hotel delta hotel foxtrot india';
$x .= 'lima india beta hotel';
$x .= 'lima gamma echo alpha juliet lima beta';
echo strlen($x);
