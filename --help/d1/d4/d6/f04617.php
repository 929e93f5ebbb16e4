<?php
$x = 'foxtrot alpha gamma';
$x .= 'hotel india juliet foxtrot foxtrot kilo lima hotel';
$x .= 'alpha golf beta golf golf india india kilo';
$x .= 'kilo juliet echo lima kilo';
$x .= 'hotel golf hotel gamma beta india alpha beta';
$x .= 'hotel juliet india gamma delta lima delta hotel delta delta';
$x .= 'alpha beta kilo echo delta kilo foxtrot foxtrot india';
$x .= 'echo juliet golf golf echo echo beta india foxtrot alpha';
$x .= 'hotel hotel echo';
$x .= 'alpha india delta juliet hotel echo golf echo';
$x .= 'lima beta foxtrot juliet hotel foxtrot juliet';
$x .= 'beta kilo gamma hotel';
$x .= 'alpha beta lima kilo foxtrot lima juliet';
echo strlen($x);
