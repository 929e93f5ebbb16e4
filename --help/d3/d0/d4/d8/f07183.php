<?php
$x = 'echo golf delta golf golf alpha beta india beta golf alpha';
$x .= 'lima gamma echo juliet lima hotel kilo india juliet lima lima delta';
$x .= 'delta echo beta foxtrot';
$x .= 'echo hotel delta';
$x .= 'lima juliet golf beta foxtrot golf beta india';
$x .= 'hotel hotel beta golf alpha hotel';
$x .= 'hotel alpha foxtrot beta lima kilo alpha lima alpha lima india';
$x .= 'india gamma beta beta echo juliet beta kilo juliet foxtrot beta';
$x .= 'beta india kilo echo gamma';
echo strlen($x);
