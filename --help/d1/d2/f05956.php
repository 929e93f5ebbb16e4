<?php
$x = 'foxtrot hotel kilo';
$x .= 'kilo india foxtrot gamma hotel lima kilo';
$x .= 'alpha juliet india echo juliet';
$x .= 'juliet lima kilo echo delta beta golf';
$x .= 'gamma alpha gamma beta delta foxtrot gamma hotel delta';
$x .= 'india delta golf gamma echo hotel beta hotel juliet alpha gamma beta';
$x .= 'alpha echo gamma foxtrot hotel delta hotel alpha gamma';
$x .= 'india kilo gamma echo gamma lima';
$x .= 'lima india kilo foxtrot hotel foxtrot alpha alpha beta foxtrot gamma';
$x .= 'alpha kilo golf beta gamma golf hotel gamma delta delta';
$x .= 'delta delta foxtrot delta alpha hotel lima lima delta india delta';
$x .= 'delta hotel kilo juliet lima hotel juliet golf echo lima foxtrot delta';
$x .= 'gamma india kilo lima india hotel juliet kilo';
$x .= 'foxtrot hotel juliet gamma beta alpha';
$x .= 'golf lima juliet alpha kilo';
$x .= 'lima lima echo delta foxtrot india echo golf juliet india beta lima';
echo strlen($x);
