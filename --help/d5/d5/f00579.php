<?php
$x = 'alpha foxtrot foxtrot alpha echo juliet kilo lima alpha kilo kilo';
$x .= 'beta lima gamma';
$x .= 'hotel hotel gamma';
$x .= 'lima beta india lima delta';
$x .= 'alpha gamma india golf foxtrot gamma delta hotel kilo golf';
$x .= 'india beta alpha echo alpha alpha foxtrot hotel juliet juliet delta';
$x .= 'lima lima kilo delta';
$x .= 'echo gamma lima kilo hotel alpha hotel gamma kilo foxtrot juliet';
$x .= 'gamma india delta gamma india beta echo kilo';
$x .= 'india kilo foxtrot alpha india gamma echo golf beta kilo golf';
$x .= 'beta lima lima golf india beta echo golf delta delta';
$x .= 'juliet delta lima gamma';
$x .= 'juliet hotel delta gamma india gamma hotel gamma';
$x .= 'juliet lima hotel india gamma juliet golf kilo';
echo strlen($x);
