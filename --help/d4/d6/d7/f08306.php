<?php
$x = 'juliet beta india foxtrot echo juliet hotel echo lima alpha';
$x .= 'delta echo alpha foxtrot golf kilo';
$x .= 'echo alpha india alpha beta lima lima delta gamma india foxtrot golf';
$x .= 'foxtrot gamma hotel delta india lima';
$x .= 'lima lima india beta';
$x .= 'kilo delta echo gamma delta echo';
$x .= 'beta echo golf kilo lima delta foxtrot alpha beta india';
$x .= 'beta gamma kilo';
$x .= 'beta lima beta beta hotel echo lima echo gamma';
$x .= 'delta foxtrot beta alpha gamma hotel gamma foxtrot';
$x .= 'echo beta juliet';
$x .= 'hotel beta foxtrot hotel gamma foxtrot echo echo india foxtrot india';
$x .= 'golf foxtrot foxtrot india hotel';
$x .= 'lima echo delta delta delta hotel foxtrot juliet india lima india';
$x .= 'kilo india alpha echo foxtrot golf india echo foxtrot beta';
$x .= 'delta foxtrot echo india juliet foxtrot echo golf';
echo strlen($x);
