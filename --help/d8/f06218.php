<?php
$x = 'gamma delta kilo echo golf juliet hotel gamma beta golf';
$x .= 'echo beta lima delta beta beta';
$x .= 'juliet alpha foxtrot alpha gamma india india juliet';
$x .= 'alpha beta delta gamma india gamma juliet';
$x .= 'echo kilo alpha delta hotel beta';
$x .= 'lima beta lima hotel delta golf kilo lima';
$x .= 'hotel delta hotel kilo india beta foxtrot gamma india';
$x .= 'foxtrot juliet alpha echo delta echo kilo hotel gamma lima';
$x .= 'gamma hotel india kilo golf';
echo strlen($x);
