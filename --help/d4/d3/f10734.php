<?php
$x = 'juliet hotel alpha india juliet foxtrot echo';
$x .= 'alpha kilo hotel delta lima foxtrot india beta kilo kilo alpha';
$x .= 'alpha lima beta';
$x .= 'india echo hotel';
$x .= 'beta echo hotel hotel';
$x .= 'juliet india alpha echo lima echo beta';
$x .= 'echo beta gamma lima kilo gamma echo alpha india hotel beta golf';
$x .= 'india echo echo delta alpha juliet juliet kilo india';
$x .= 'golf hotel lima golf hotel echo hotel alpha india';
$x .= 'hotel golf beta delta echo alpha';
$x .= 'echo echo foxtrot gamma lima hotel juliet echo india gamma';
$x .= 'kilo delta gamma';
$x .= 'echo beta delta gamma hotel hotel india';
echo strlen($x);
