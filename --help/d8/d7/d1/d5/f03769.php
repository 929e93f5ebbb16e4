<?php
$x = 'kilo foxtrot gamma lima golf lima lima kilo foxtrot golf';
$x .= 'echo india golf';
$x .= 'hotel alpha alpha echo';
$x .= 'beta alpha juliet india';
$x .= 'lima juliet lima beta kilo gamma echo lima alpha';
$x .= 'beta juliet lima echo delta gamma beta india lima lima delta lima';
$x .= 'kilo foxtrot juliet hotel lima delta';
$x .= 'beta kilo india alpha delta echo alpha gamma juliet';
$x .= 'kilo foxtrot gamma hotel delta hotel foxtrot lima delta hotel gamma';
$x .= 'beta delta kilo golf lima india juliet alpha beta';
$x .= 'beta beta hotel hotel echo india gamma';
$x .= 'echo echo echo delta lima beta echo gamma lima lima delta';
$x .= 'alpha alpha lima beta foxtrot alpha juliet beta delta';
$x .= 'india kilo hotel lima beta alpha hotel delta gamma kilo kilo beta';
$x .= 'beta lima delta beta kilo juliet lima echo delta india';
$x .= 'juliet juliet lima gamma beta india echo india beta foxtrot alpha gamma';
echo strlen($x);
