<?php
$x = 'alpha hotel gamma delta kilo alpha delta kilo india gamma kilo';
$x .= 'lima hotel foxtrot juliet juliet gamma kilo';
$x .= 'delta echo beta foxtrot golf juliet hotel foxtrot india kilo golf lima';
$x .= 'foxtrot lima beta india';
$x .= 'echo gamma lima alpha golf foxtrot echo delta hotel';
$x .= 'lima kilo alpha gamma golf delta gamma';
$x .= 'foxtrot golf india gamma delta echo golf juliet';
$x .= 'echo juliet delta alpha delta golf juliet hotel delta beta hotel';
$x .= 'juliet india foxtrot alpha hotel golf';
$x .= 'hotel beta beta golf golf lima delta india';
echo strlen($x);
