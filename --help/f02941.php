<?php
$x = 'delta beta juliet foxtrot india';
$x .= 'golf gamma juliet gamma golf alpha golf';
$x .= 'hotel gamma alpha kilo india alpha gamma';
$x .= 'alpha lima juliet alpha juliet lima kilo golf foxtrot kilo hotel';
$x .= 'delta echo india hotel delta delta lima hotel hotel golf alpha hotel';
$x .= 'juliet delta echo india echo golf echo alpha echo golf';
$x .= 'kilo india gamma';
$x .= 'lima lima beta lima gamma alpha delta india lima';
$x .= 'beta hotel kilo hotel alpha lima alpha delta alpha alpha india';
$x .= 'alpha juliet juliet foxtrot lima kilo hotel juliet beta india kilo alpha';
echo strlen($x);
