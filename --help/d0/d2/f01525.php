<?php
$x = 'beta delta kilo delta golf lima hotel alpha beta';
$x .= 'golf juliet gamma delta gamma gamma';
$x .= 'gamma kilo india lima echo alpha foxtrot golf india juliet beta delta';
$x .= 'alpha kilo foxtrot hotel delta foxtrot beta foxtrot lima delta lima';
$x .= 'lima alpha juliet';
$x .= 'lima delta gamma india';
$x .= 'delta kilo lima';
$x .= 'echo juliet kilo alpha';
$x .= 'alpha juliet juliet';
$x .= 'kilo lima juliet hotel gamma echo hotel hotel beta lima gamma kilo';
$x .= 'golf golf hotel';
$x .= 'gamma echo lima juliet delta golf beta';
$x .= 'india kilo echo beta beta hotel echo golf juliet hotel lima';
$x .= 'delta lima alpha delta india gamma beta hotel';
$x .= 'lima golf gamma lima';
$x .= 'juliet juliet india';
$x .= 'foxtrot juliet lima india';
echo strlen($x);
