<?php
$x = 'alpha beta hotel kilo delta';
$x .= 'kilo juliet gamma foxtrot hotel juliet alpha lima golf foxtrot gamma';
$x .= 'kilo alpha foxtrot alpha';
$x .= 'echo beta juliet gamma lima echo delta golf kilo foxtrot juliet';
$x .= 'kilo beta beta lima juliet gamma beta';
$x .= 'hotel delta juliet golf alpha beta beta';
$x .= 'juliet golf beta';
$x .= 'hotel echo echo delta india kilo hotel gamma juliet delta foxtrot golf';
echo strlen($x);
