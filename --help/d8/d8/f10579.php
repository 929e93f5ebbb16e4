<?php
$x = 'hotel golf kilo india';
$x .= 'beta gamma hotel lima hotel hotel gamma gamma';
$x .= 'echo lima golf';
$x .= 'beta lima alpha kilo kilo alpha beta beta hotel beta juliet';
$x .= 'hotel alpha echo golf beta hotel lima kilo foxtrot lima';
$x .= 'kilo lima golf kilo delta juliet beta';
$x .= 'hotel india alpha hotel hotel golf delta delta golf hotel delta';
$x .= 'foxtrot gamma foxtrot alpha hotel gamma kilo kilo golf echo foxtrot hotel';
$x .= 'india kilo juliet';
$x .= 'hotel foxtrot delta kilo india india';
echo strlen($x);
