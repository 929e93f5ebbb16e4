<?php
$x = 'foxtrot delta delta';
$x .= 'golf gamma delta lima gamma';
$x .= 'hotel delta hotel';
$x .= 'alpha echo golf hotel delta kilo foxtrot alpha';
$x .= 'juliet india lima beta kilo echo alpha golf';
$x .= 'lima hotel juliet';
$x .= 'juliet foxtrot juliet lima echo beta';
$x .= 'delta juliet hotel';
$x .= 'lima delta golf alpha lima lima beta alpha lima hotel alpha';
$x .= 'beta hotel foxtrot kilo gamma juliet kilo echo lima gamma beta';
$x .= 'kilo juliet golf juliet kilo hotel juliet golf lima foxtrot india kilo';
$x .= 'lima juliet echo lima delta gamma kilo echo';
$x .= 'lima golf hotel beta golf juliet alpha';
$x .= 'lima kilo echo golf golf india foxtrot echo alpha beta india';
echo strlen($x);
