<?php
$x = 'juliet india gamma';
$x .= 'alpha lima juliet golf alpha echo alpha';
$x .= 'echo hotel beta delta beta juliet hotel';
$x .= 'beta hotel delta golf kilo foxtrot alpha';
$x .= 'india echo foxtrot gamma kilo lima hotel hotel foxtrot foxtrot india';
$x .= 'echo beta hotel alpha lima golf lima';
$x .= 'delta delta gamma golf gamma lima delta lima india kilo';
$x .= 'gamma india lima kilo lima lima gamma delta golf gamma lima kilo';
$x .= 'india foxtrot beta';
$x .= 'juliet foxtrot delta gamma juliet';
$x .= 'lima kilo hotel juliet juliet golf lima india juliet lima hotel';
$x .= 'gamma juliet alpha beta kilo foxtrot alpha juliet kilo alpha echo alpha';
$x .= 'echo juliet hotel india beta echo golf lima alpha';
$x .= 'echo beta india golf';
$x .= 'kilo india foxtrot alpha golf delta india india foxtrot india';
echo strlen($x);
