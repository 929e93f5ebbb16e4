<?php
$x = 'juliet golf foxtrot hotel echo delta';
$x .= 'india alpha echo alpha foxtrot echo';
$x .= 'hotel delta beta gamma lima beta golf';
$x .= 'beta india foxtrot kilo echo echo gamma india kilo beta alpha';
$x .= 'alpha lima gamma';
$x .= 'lima golf alpha golf gamma beta echo';
$x .= 'beta alpha echo golf gamma juliet beta';
$x .= 'hotel foxtrot lima juliet';
$x .= 'lima foxtrot gamma gamma gamma foxtrot kilo';
$x .= 'kilo beta beta india foxtrot kilo delta foxtrot gamma';
$x .= 'hotel echo juliet hotel delta echo golf delta india';
$x .= 'kilo hotel gamma india';
$x .= 'kilo juliet kilo hotel juliet india juliet alpha gamma india hotel echo';
$x .= 'echo beta india gamma';
echo strlen($x);
