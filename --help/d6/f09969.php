<?php
$x = 'juliet juliet echo alpha hotel echo';
$x .= 'juliet beta juliet golf golf kilo kilo';
$x .= 'kilo beta india juliet hotel echo beta juliet echo alpha alpha';
$x .= 'foxtrot india kilo golf golf alpha india';
$x .= 'kilo gamma lima kilo kilo india golf golf delta alpha hotel';
$x .= 'india lima echo gamma india beta alpha hotel juliet';
$x .= 'echo lima golf india golf';
$x .= 'foxtrot beta echo india gamma hotel delta alpha beta gamma';
echo strlen($x);
