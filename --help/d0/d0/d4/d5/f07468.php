<?php
$x = 'gamma india kilo kilo india delta kilo kilo lima golf india';
$x .= 'lima kilo hotel hotel foxtrot alpha hotel hotel juliet beta';
$x .= 'india alpha gamma foxtrot alpha kilo juliet juliet juliet beta';
$x .= 'beta gamma delta beta juliet delta';
$x .= 'foxtrot kilo alpha kilo lima gamma';
$x .= 'echo echo india india india lima delta alpha';
$x .= 'alpha golf foxtrot foxtrot gamma';
$x .= 'echo beta golf gamma gamma beta foxtrot echo hotel';
$x .= 'lima delta lima echo beta india alpha hotel delta';
$x .= 'juliet beta hotel echo golf beta beta kilo lima echo';
$x .= 'alpha golf lima echo kilo gamma india india';
$x .= 'india alpha juliet echo golf beta delta';
$x .= 'india kilo foxtrot delta juliet gamma kilo foxtrot alpha';
echo strlen($x);
