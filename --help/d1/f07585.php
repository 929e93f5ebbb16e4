<?php
$x = 'delta india beta hotel alpha golf echo';
$x .= 'delta echo india beta gamma echo beta lima juliet alpha juliet golf';
$x .= 'echo echo hotel';
$x .= 'foxtrot echo lima hotel gamma hotel';
$x .= 'hotel juliet beta juliet juliet foxtrot kilo hotel golf';
$x .= 'foxtrot hotel delta gamma juliet';
$x .= 'juliet lima hotel echo';
$x .= 'lima india juliet golf india alpha kilo';
$x .= 'juliet foxtrot foxtrot juliet alpha';
$x .= 'kilo gamma india kilo juliet golf beta juliet';
$x .= 'golf hotel lima india juliet hotel india juliet delta kilo beta';
echo strlen($x);
