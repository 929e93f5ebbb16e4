<?php
$x = 'juliet alpha delta india delta juliet india juliet';
$x .= 'delta lima delta foxtrot juliet hotel lima lima beta gamma';
$x .= 'beta echo hotel india delta delta juliet';
$x .= 'alpha juliet hotel echo india lima delta alpha golf hotel hotel';
$x .= 'kilo india alpha india juliet juliet india foxtrot foxtrot golf';
$x .= 'juliet foxtrot echo lima hotel';
$x .= 'hotel foxtrot hotel';
$x .= 'echo india hotel hotel delta echo delta lima beta kilo foxtrot india';
$x .= 'gamma delta delta kilo india juliet juliet echo';
$x .= 'alpha golf hotel india delta lima hotel juliet foxtrot delta lima kilo';
$x .= 'hotel gamma foxtrot alpha alpha gamma juliet delta hotel echo foxtrot';
echo strlen($x);
