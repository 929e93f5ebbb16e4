<?php
$x = 'hotel juliet india gamma hotel juliet gamma';
$x .= 'foxtrot foxtrot hotel beta hotel delta gamma india lima golf foxtrot golf';
$x .= 'lima india foxtrot alpha alpha lima india foxtrot echo golf india';
$x .= 'kilo golf golf gamma lima delta';
$x .= 'beta echo echo kilo gamma kilo beta lima golf juliet';
$x .= 'hotel alpha hotel echo hotel kilo delta delta';
$x .= 'hotel gamma beta india kilo juliet india echo golf';
$x .= 'delta kilo beta golf hotel gamma gamma juliet india beta echo foxtrot';
$x .= 'golf golf india juliet beta lima echo juliet hotel juliet india';
$x .= 'echo echo foxtrot alpha juliet lima juliet alpha kilo gamma';
$x .= 'juliet gamma foxtrot foxtrot juliet';
$x .= 'foxtrot gamma kilo juliet';
echo strlen($x);
