<?php
$x = 'delta alpha hotel delta gamma juliet gamma lima lima';
$x .= 'hotel hotel beta lima lima delta alpha alpha';
$x .= 'lima foxtrot lima hotel foxtrot india juliet';
$x .= 'foxtrot alpha golf delta alpha lima gamma india juliet alpha';
$x .= 'gamma echo lima hotel kilo india echo alpha';
$x .= 'india india kilo beta lima juliet echo alpha foxtrot hotel juliet';
echo strlen($x);
