<?php
$x = 'hotel foxtrot alpha';
$x .= 'echo foxtrot juliet echo kilo india juliet hotel foxtrot juliet juliet';
$x .= 'hotel delta kilo';
$x .= 'beta kilo lima india beta';
$x .= 'echo gamma foxtrot gamma hotel echo golf gamma';
$x .= 'alpha delta india alpha juliet';
$x .= 'kilo india echo alpha golf delta golf delta echo echo lima';
$x .= 'beta kilo alpha foxtrot india foxtrot kilo';
$x .= 'gamma india lima foxtrot gamma echo india foxtrot lima india golf golf';
$x .= 'echo golf india kilo delta';
$x .= 'foxtrot hotel alpha india golf alpha juliet';
echo strlen($x);
