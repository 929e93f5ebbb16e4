<?php
$x = 'gamma lima hotel foxtrot kilo beta echo hotel delta hotel alpha';
$x .= 'foxtrot echo lima kilo delta kilo beta foxtrot';
$x .= 'gamma alpha kilo';
$x .= 'alpha golf kilo gamma gamma alpha golf lima kilo gamma india golf';
$x .= 'gamma juliet delta echo kilo beta foxtrot golf golf delta beta';
$x .= 'delta juliet foxtrot';
$x .= 'gamma alpha lima golf hotel golf beta hotel juliet lima';
$x .= 'kilo kilo golf foxtrot golf hotel';
$x .= 'echo india gamma beta india';
$x .= 'lima echo echo juliet echo';
$x .= 'golf echo kilo juliet kilo echo beta delta';
$x .= 'delta hotel gamma gamma juliet alpha hotel lima india gamma juliet';
$x .= 'beta hotel kilo gamma';
$x .= 'india juliet gamma gamma kilo';
$x .= 'foxtrot kilo alpha juliet juliet golf kilo india delta';
$x .= 'lima golf beta lima hotel alpha kilo foxtrot delta delta';
echo strlen($x);
