<?php
$x = 'beta delta lima alpha delta delta echo juliet gamma golf foxtrot';
$x .= 'kilo foxtrot lima gamma juliet hotel';
$x .= 'echo echo india india foxtrot lima juliet india beta gamma';
$x .= 'echo delta alpha golf';
$x .= 'foxtrot lima echo juliet india delta foxtrot alpha echo';
$x .= 'alpha delta india india gamma kilo lima echo lima lima golf';
$x .= 'beta golf lima echo foxtrot';
$x .= 'delta gamma lima juliet golf kilo delta hotel delta';
$x .= 'golf delta gamma golf juliet foxtrot india foxtrot alpha';
$x .= 'hotel hotel alpha kilo lima beta echo kilo lima golf lima';
$x .= 'india lima echo golf kilo alpha kilo india';
$x .= 'gamma kilo alpha golf gamma delta kilo';
$x .= 'juliet juliet juliet delta';
$x .= 'golf lima golf';
$x .= 'alpha juliet hotel';
$x .= 'delta gamma golf';
$x .= 'juliet india alpha';
echo strlen($x);
