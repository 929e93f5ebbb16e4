<?php
$x = 'golf juliet golf gamma echo beta';
$x .= 'kilo alpha hotel delta gamma alpha gamma juliet foxtrot gamma golf kilo';
$x .= 'beta alpha lima gamma lima gamma';
$x .= 'delta lima foxtrot golf golf hotel golf';
$x .= 'golf hotel hotel gamma beta gamma';
$x .= 'gamma alpha echo lima echo echo juliet';
$x .= 'lima india echo juliet gamma';
$x .= 'lima gamma beta alpha juliet alpha';
$x .= 'echo foxtrot foxtrot kilo beta india kilo india';
$x .= 'hotel gamma gamma alpha echo alpha kilo juliet juliet';
echo strlen($x);
