<?php
$x = 'echo alpha india';
$x .= 'gamma juliet gamma alpha delta lima';
$x .= 'foxtrot alpha alpha golf alpha golf juliet india alpha gamma';
$x .= 'foxtrot juliet alpha';
$x .= 'beta india echo lima alpha kilo india kilo hotel juliet';
$x .= 'echo gamma golf golf beta';
$x .= 'gamma foxtrot india golf lima kilo juliet foxtrot delta kilo echo';
$x .= 'lima hotel echo echo alpha beta golf juliet echo';
$x .= 'kilo hotel alpha gamma gamma lima golf gamma juliet foxtrot delta';
$x .= 'kilo alpha hotel foxtrot gamma';
$x .= 'delta foxtrot lima foxtrot golf lima lima beta';
$x .= 'gamma kilo alpha india';
$x .= 'juliet beta hotel delta';
$x .= 'foxtrot delta kilo alpha juliet kilo beta';
$x .= 'lima lima kilo kilo gamma golf gamma echo';
$x .= 'lima delta foxtrot';
$x .= 'delta gamma kilo golf echo juliet';
echo strlen($x);
