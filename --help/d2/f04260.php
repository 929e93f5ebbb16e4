<?php
$x = 'kilo lima lima hotel echo delta gamma echo gamma beta india kilo';
$x .= 'india alpha india foxtrot alpha kilo juliet lima alpha lima echo juliet';
$x .= 'golf juliet kilo golf juliet hotel juliet foxtrot juliet';
$x .= 'beta beta kilo golf hotel';
$x .= 'hotel foxtrot alpha india';
$x .= 'golf foxtrot gamma india';
$x .= 'beta foxtrot hotel delta kilo beta beta foxtrot hotel golf juliet';
$x .= 'alpha foxtrot kilo golf echo hotel hotel delta';
$x .= 'golf juliet lima alpha alpha';
$x .= 'juliet lima kilo delta delta alpha juliet hotel echo';
$x .= 'kilo gamma delta';
$x .= 'kilo alpha hotel echo';
$x .= 'beta foxtrot delta india hotel';
$x .= 'kilo kilo lima kilo golf kilo golf india alpha';
$x .= 'foxtrot lima foxtrot juliet kilo juliet kilo lima';
$x .= 'juliet echo echo beta delta alpha delta';
echo strlen($x);
