<?php
$x = 'hotel juliet hotel juliet lima foxtrot alpha hotel';
$x .= 'india golf alpha gamma beta';
$x .= 'golf lima alpha juliet golf';
$x .= 'juliet lima kilo delta alpha alpha juliet';
$x .= 'delta lima beta delta india juliet';
$x .= 'kilo delta echo juliet echo alpha kilo beta beta';
$x .= 'delta beta foxtrot';
$x .= 'golf juliet foxtrot gamma gamma gamma gamma kilo hotel';
$x .= 'foxtrot lima gamma beta golf delta juliet golf delta beta';
$x .= 'gamma gamma hotel juliet hotel';
$x .= 'india golf echo kilo delta lima hotel alpha';
$x .= 'juliet delta lima echo lima';
$x .= 'beta hotel gamma juliet alpha india';
$x .= 'india hotel delta gamma echo lima alpha hotel echo lima beta echo';
$x .= 'gamma beta hotel echo delta echo delta beta';
$x .= 'delta gamma alpha lima kilo india echo juliet alpha juliet golf';
$x .= 'delta hotel kilo hotel foxtrot kilo india hotel hotel juliet';
echo strlen($x);
