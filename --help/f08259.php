<?php
$x = 'lima echo india alpha hotel echo delta beta juliet foxtrot gamma';
$x .= 'kilo echo kilo alpha';
$x .= 'india gamma foxtrot kilo delta kilo';
$x .= 'kilo hotel hotel india india beta hotel golf foxtrot foxtrot';
$x .= 'echo lima hotel golf foxtrot alpha gamma kilo';
$x .= 'gamma gamma golf kilo india lima hotel foxtrot alpha';
$x .= 'lima foxtrot lima golf';
$x .= 'delta echo echo alpha lima hotel kilo hotel';
$x .= 'hotel golf india gamma juliet gamma delta';
$x .= 'echo delta juliet kilo gamma';
$x .= 'india hotel echo golf';
$x .= 'golf alpha juliet beta lima alpha echo kilo foxtrot delta juliet foxtrot';
$x .= 'lima foxtrot juliet';
$x .= 'hotel delta gamma delta golf echo beta hotel echo juliet delta';
$x .= 'delta delta juliet alpha india echo hotel india foxtrot delta';
$x .= 'echo juliet gamma gamma golf echo beta kilo lima juliet foxtrot';
$x .= 'delta hotel delta';
echo strlen($x);
