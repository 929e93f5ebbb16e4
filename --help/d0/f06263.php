<?php
$x = 'juliet lima lima golf juliet juliet gamma golf juliet';
$x .= 'alpha golf golf lima juliet';
$x .= 'juliet lima alpha foxtrot alpha gamma kilo alpha delta alpha';
$x .= 'alpha echo foxtrot echo lima golf';
$x .= 'beta foxtrot delta foxtrot gamma gamma golf india';
$x .= 'delta kilo foxtrot gamma kilo';
$x .= 'foxtrot lima hotel india';
$x .= 'kilo delta kilo';
$x .= 'alpha foxtrot kilo';
$x .= 'foxtrot india delta kilo lima alpha gamma gamma';
$x .= 'delta alpha gamma india delta gamma kilo foxtrot kilo alpha foxtrot india';
$x .= 'alpha alpha golf';
$x .= 'kilo alpha lima';
$x .= 'hotel delta alpha foxtrot echo';
$x .= 'beta delta golf kilo gamma hotel alpha lima echo india juliet juliet';
$x .= 'lima alpha beta echo echo';
$x .= 'golf golf lima echo golf juliet alpha delta foxtrot echo';
echo strlen($x);
