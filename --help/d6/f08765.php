<?php
$x = 'hotel delta kilo echo gamma foxtrot';
$x .= 'echo foxtrot golf gamma foxtrot kilo hotel golf';
$x .= 'juliet beta kilo delta beta echo juliet foxtrot echo foxtrot';
$x .= 'echo echo hotel india';
$x .= 'hotel gamma echo juliet delta';
$x .= 'hotel delta golf beta kilo juliet gamma india lima india alpha';
$x .= 'delta golf juliet hotel gamma hotel';
$x .= 'beta juliet delta kilo beta foxtrot echo hotel juliet';
$x .= 'gamma beta gamma india foxtrot beta juliet delta';
$x .= 'kilo golf golf';
$x .= 'hotel delta hotel beta lima juliet';
$x .= 'kilo kilo kilo india hotel delta foxtrot kilo';
$x .= 'gamma lima lima alpha beta alpha echo hotel';
$x .= 'lima golf echo india kilo golf alpha lima delta';
$x .= 'india hotel foxtrot kilo';
$x .= 'india lima foxtrot kilo juliet gamma juliet lima lima juliet gamma';
echo strlen($x);
