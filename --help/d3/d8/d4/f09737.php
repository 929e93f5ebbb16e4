<?php
$x = 'hotel golf echo foxtrot juliet india alpha hotel lima golf lima lima';
$x .= 'alpha kilo india foxtrot hotel hotel beta';
$x .= 'kilo hotel delta juliet lima beta kilo hotel alpha';
$x .= 'lima gamma juliet beta golf lima alpha juliet golf beta echo echo';
$x .= 'beta gamma kilo golf alpha lima';
$x .= 'hotel juliet kilo kilo india alpha golf';
echo strlen($x);
