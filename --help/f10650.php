<?php
$x = 'beta delta gamma foxtrot kilo beta golf hotel foxtrot juliet';
$x .= 'lima foxtrot india hotel hotel gamma alpha kilo foxtrot juliet foxtrot';
$x .= 'kilo delta alpha gamma india';
$x .= 'echo beta india india delta delta hotel gamma india india golf gamma';
$x .= 'gamma lima hotel foxtrot beta';
$x .= 'hotel alpha lima india india delta juliet';
$x .= 'echo alpha india juliet juliet beta gamma hotel delta beta';
$x .= 'beta lima delta delta alpha kilo alpha golf kilo beta india';
$x .= 'india hotel juliet golf lima delta';
echo strlen($x);
