<?php
$x = 'india golf golf india lima golf delta gamma gamma hotel';
$x .= 'golf beta alpha';
$x .= 'golf kilo gamma hotel';
$x .= 'hotel foxtrot beta foxtrot india';
$x .= 'gamma juliet gamma india hotel foxtrot kilo golf echo beta';
$x .= 'foxtrot gamma gamma gamma india golf echo lima hotel lima beta';
$x .= 'lima beta golf golf kilo alpha foxtrot hotel delta kilo';
$x .= 'echo kilo golf';
$x .= 'echo lima beta';
$x .= 'echo golf india delta gamma';
$x .= 'juliet gamma beta juliet golf hotel kilo foxtrot lima juliet';
$x .= 'golf juliet alpha foxtrot india alpha echo';
$x .= 'lima echo gamma echo foxtrot echo foxtrot juliet juliet delta';
$x .= 'alpha kilo beta delta kilo india lima hotel gamma';
$x .= 'gamma kilo echo india juliet golf alpha golf lima hotel';
$x .= 'kilo hotel foxtrot gamma hotel lima';
echo strlen($x);
