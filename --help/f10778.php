<?php
$x = 'golf foxtrot delta kilo lima delta hotel lima echo foxtrot india';
$x .= 'kilo india lima';
$x .= 'kilo golf delta alpha golf kilo hotel foxtrot';
$x .= 'beta foxtrot gamma golf hotel';
$x .= 'juliet hotel echo india lima foxtrot hotel delta lima hotel beta';
$x .= 'india hotel juliet gamma gamma gamma';
$x .= 'foxtrot alpha delta delta beta';
$x .= 'juliet beta lima gamma lima lima foxtrot hotel';
$x .= 'gamma beta alpha juliet alpha juliet';
$x .= 'juliet delta echo delta india';
echo strlen($x);
