<?php
$x = 'foxtrot hotel delta';
$x .= 'delta lima golf beta lima echo hotel';
$x .= 'kilo foxtrot juliet golf kilo echo delta gamma foxtrot lima';
$x .= 'juliet alpha gamma beta delta hotel';
$x .= 'kilo golf delta india';
$x .= 'juliet india lima hotel foxtrot juliet';
$x .= 'gamma alpha lima foxtrot hotel gamma hotel hotel juliet kilo';
$x .= 'echo delta india kilo alpha lima hotel india';
echo strlen($x);
