<?php
$x = 'golf alpha lima delta kilo hotel kilo foxtrot';
$x .= 'hotel juliet hotel foxtrot india hotel beta foxtrot juliet india echo golf';
$x .= 'echo india foxtrot juliet golf alpha golf';
$x .= 'lima juliet alpha juliet beta hotel juliet india';
$x .= 'delta juliet alpha beta golf foxtrot beta beta';
$x .= 'juliet alpha gamma gamma echo delta delta india golf juliet echo foxtrot';
$x .= 'hotel beta foxtrot';
$x .= 'kilo gamma beta juliet india foxtrot india';
$x .= 'lima gamma lima alpha kilo hotel delta';
$x .= 'delta kilo india india';
$x .= 'beta lima beta foxtrot';
$x .= 'echo alpha delta hotel delta alpha gamma foxtrot';
echo strlen($x);
