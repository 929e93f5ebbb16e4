<?php
$x = 'golf delta kilo gamma kilo alpha lima hotel juliet foxtrot kilo gamma';
$x .= 'foxtrot juliet alpha foxtrot gamma';
$x .= 'alpha gamma lima juliet echo echo foxtrot alpha';
$x .= 'echo lima alpha hotel delta hotel juliet alpha';
$x .= 'foxtrot juliet lima echo';
$x .= 'lima echo juliet hotel alpha';
$x .= 'lima delta delta juliet kilo beta beta kilo juliet';
$x .= 'gamma hotel echo delta juliet hotel foxtrot hotel foxtrot golf beta';
$x .= 'india beta juliet juliet foxtrot gamma foxtrot';
$x .= 'foxtrot india alpha';
$x .= 'hotel gamma echo beta foxtrot echo delta delta kilo foxtrot delta beta';
$x .= 'alpha beta juliet kilo golf beta beta kilo';
$x .= 'hotel gamma india juliet beta india india juliet golf hotel';
$x .= 'gamma foxtrot echo';
$x .= 'beta hotel echo echo golf golf alpha gamma gamma india';
echo strlen($x);
