<?php
$x = 'foxtrot echo gamma india beta lima india juliet india echo foxtrot';
$x .= 'beta echo echo gamma lima juliet juliet beta beta golf kilo';
$x .= 'alpha gamma delta hotel';
$x .= 'kilo golf india india kilo';
$x .= 'foxtrot delta hotel delta lima alpha gamma india beta juliet beta';
$x .= 'foxtrot kilo alpha hotel lima delta kilo foxtrot juliet alpha alpha beta';
$x .= 'foxtrot juliet beta';
echo strlen($x);
