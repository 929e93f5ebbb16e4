<?php
$x = 'alpha juliet kilo kilo delta alpha golf gamma alpha gamma golf echo';
$x .= 'alpha golf foxtrot gamma golf gamma beta';
$x .= 'echo hotel india beta';
$x .= 'echo beta hotel';
$x .= 'echo hotel delta echo';
$x .= 'lima india lima echo juliet alpha golf delta juliet gamma';
$x .= 'gamma alpha alpha kilo foxtrot juliet juliet delta alpha juliet';
$x .= 'gamma juliet echo india golf kilo beta juliet echo';
$x .= 'lima beta juliet kilo juliet gamma india foxtrot';
$x .= 'golf lima india';
$x .= 'alpha juliet foxtrot india beta';
$x .= 'golf beta foxtrot';
$x .= 'india alpha lima juliet golf india gamma gamma golf foxtrot alpha gamma';
$x .= 'hotel foxtrot delta golf';
echo strlen($x);
