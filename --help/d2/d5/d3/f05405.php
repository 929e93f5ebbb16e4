<?php
$x = 'lima india hotel gamma';
$x .= 'juliet kilo juliet alpha kilo juliet beta juliet';
$x .= 'juliet foxtrot alpha india lima kilo india juliet';
$x .= 'beta golf golf kilo echo lima lima juliet juliet juliet';
$x .= 'golf echo foxtrot beta foxtrot echo delta lima';
$x .= 'gamma lima delta';
$x .= 'kilo alpha hotel juliet golf india';
$x .= 'foxtrot kilo delta hotel foxtrot alpha gamma alpha delta';
$x .= 'india gamma alpha kilo gamma';
$x .= 'foxtrot delta hotel delta lima hotel foxtrot india india';
$x .= 'alpha alpha alpha alpha kilo';
$x .= 'india juliet beta kilo golf juliet beta gamma';
$x .= 'gamma beta india india beta kilo hotel echo alpha juliet gamma india';
$x .= 'foxtrot hotel alpha kilo foxtrot gamma kilo beta juliet lima';
echo strlen($x);
