<?php
$x = 'foxtrot juliet foxtrot alpha kilo alpha kilo gamma lima echo beta hotel';
$x .= 'beta delta foxtrot lima delta echo echo golf juliet kilo kilo';
$x .= 'echo gamma juliet india kilo beta lima golf hotel';
$x .= 'gamma delta golf lima juliet kilo india';
$x .= 'golf alpha echo echo beta hotel juliet golf lima hotel gamma';
$x .= 'foxtrot gamma gamma india delta delta juliet';
$x .= 'india india kilo delta alpha delta delta lima beta kilo lima echo';
$x .= 'alpha gamma beta';
$x .= 'india kilo echo alpha';
$x .= 'beta foxtrot delta beta juliet';
$x .= 'gamma hotel delta lima delta gamma alpha golf lima hotel';
$x .= 'lima golf foxtrot juliet lima golf echo';
$x .= 'lima golf juliet golf beta beta kilo alpha golf beta echo gamma';
echo strlen($x);
