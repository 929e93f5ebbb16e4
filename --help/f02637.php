<?php
$x = 'gamma india alpha gamma kilo gamma';
$x .= 'golf lima delta gamma hotel delta juliet';
$x .= 'golf foxtrot hotel delta';
$x .= 'kilo delta foxtrot kilo beta echo juliet beta kilo lima golf';
$x .= 'gamma hotel gamma gamma';
$x .= 'lima beta golf delta echo india delta foxtrot delta delta delta delta';
$x .= 'hotel india india foxtrot delta golf hotel echo';
$x .= 'lima india foxtrot delta golf india hotel hotel juliet';
$x .= 'alpha echo juliet gamma beta kilo gamma india gamma';
$x .= 'alpha juliet foxtrot beta echo gamma';
echo strlen($x);
