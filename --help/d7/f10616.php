<?php
$x = 'foxtrot kilo lima echo beta';
$x .= 'hotel hotel hotel india golf hotel hotel juliet';
$x .= 'alpha foxtrot hotel juliet echo hotel hotel echo foxtrot lima';
$x .= 'lima alpha lima lima golf beta beta juliet';
$x .= 'echo lima echo juliet kilo';
$x .= 'gamma kilo delta delta india lima india foxtrot lima';
$x .= 'juliet juliet foxtrot';
$x .= 'foxtrot gamma kilo delta echo gamma india';
$x .= 'foxtrot alpha alpha delta delta lima alpha kilo';
$x .= 'gamma kilo gamma lima alpha lima india hotel echo alpha';
$x .= 'delta juliet alpha beta india golf india lima juliet alpha juliet gamma';
$x .= 'kilo alpha beta hotel beta kilo gamma kilo hotel echo';
$x .= 'beta alpha hotel delta beta';
$x .= 'alpha echo beta india beta kilo delta';
$x .= 'alpha echo alpha golf india beta india delta gamma golf foxtrot beta';
echo strlen($x);
