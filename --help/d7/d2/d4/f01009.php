<?php
$x = 'gamma hotel lima beta gamma beta';
$x .= 'gamma golf golf hotel';
$x .= 'india juliet hotel india juliet alpha beta';
$x .= 'juliet beta delta echo hotel beta golf golf beta delta echo juliet';
$x .= 'india golf hotel alpha lima hotel lima hotel echo india india';
$x .= 'kilo golf beta alpha gamma kilo beta kilo delta juliet';
$x .= 'delta delta alpha alpha echo';
$x .= 'india gamma kilo delta hotel foxtrot beta';
$x .= 'india juliet juliet india kilo lima alpha';
$x .= 'hotel delta golf echo hotel delta alpha';
$x .= 'kilo juliet foxtrot echo foxtrot india';
$x .= 'kilo gamma echo foxtrot juliet alpha lima india kilo beta kilo';
$x .= 'delta lima golf gamma golf hotel india delta hotel gamma kilo gamma';
$x .= 'gamma juliet foxtrot lima golf echo lima kilo beta alpha';
echo strlen($x);
