<?php
$x = 'echo juliet foxtrot alpha kilo alpha echo hotel juliet';
$x .= 'beta golf juliet';
$x .= 'delta golf beta india lima kilo hotel delta';
$x .= 'echo juliet foxtrot';
$x .= 'lima gamma alpha lima hotel lima juliet';
$x .= 'echo kilo foxtrot delta juliet juliet delta hotel';
$x .= 'golf foxtrot lima gamma lima juliet kilo delta beta echo juliet';
$x .= 'hotel juliet juliet alpha beta india kilo';
$x .= 'gamma beta alpha juliet';
$x .= 'echo kilo hotel golf echo echo';
$x .= 'echo echo india echo foxtrot';
$x .= 'juliet kilo golf kilo beta gamma delta golf lima lima echo';
$x .= 'lima golf juliet juliet gamma alpha foxtrot lima echo';
$x .= 'lima lima gamma beta foxtrot juliet delta hotel kilo golf';
$x .= 'beta hotel delta beta delta alpha kilo kilo echo echo india';
$x .= 'golf juliet echo alpha delta kilo alpha juliet india';
$x .= 'lima delta foxtrot';
echo strlen($x);
