<?php
$x = 'foxtrot delta alpha golf golf';
$x .= 'beta echo gamma beta lima delta kilo juliet golf delta';
$x .= 'kilo lima hotel india alpha alpha india hotel';
$x .= 'juliet gamma alpha golf beta juliet golf delta kilo alpha india';
$x .= 'juliet kilo foxtrot';
$x .= 'delta hotel delta lima delta gamma';
$x .= 'alpha echo alpha alpha india hotel golf india';
$x .= 'gamma gamma foxtrot hotel beta alpha gamma india hotel lima gamma delta';
$x .= 'alpha echo golf alpha beta gamma';
$x .= 'echo juliet golf gamma gamma juliet juliet kilo';
$x .= 'echo lima gamma echo golf juliet golf delta hotel lima echo foxtrot';
$x .= 'gamma foxtrot hotel foxtrot alpha kilo juliet kilo';
$x .= 'echo india gamma beta beta hotel';
$x .= 'lima alpha india india gamma india india alpha beta golf beta';
$x .= 'lima alpha foxtrot echo echo gamma';
$x .= 'echo hotel lima delta echo india echo golf hotel';
echo strlen($x);
