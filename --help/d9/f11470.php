<?php
$x = 'golf alpha juliet delta alpha golf gamma kilo delta';
$x .= 'lima foxtrot lima alpha lima gamma kilo kilo hotel delta juliet';
$x .= 'beta echo lima hotel golf lima hotel golf beta delta delta lima';
$x .= 'beta delta beta delta alpha india gamma';
$x .= 'echo hotel alpha lima alpha';
$x .= 'delta lima juliet india foxtrot';
$x .= 'lima golf lima alpha juliet';
$x .= 'juliet golf kilo';
$x .= 'kilo delta juliet kilo alpha india hotel india gamma kilo';
$x .= 'lima alpha golf';
$x .= 'delta echo gamma foxtrot kilo delta';
$x .= 'delta hotel golf';
$x .= 'india gamma delta alpha gamma beta';
$x .= 'juliet golf india hotel alpha hotel';
$x .= 'india lima delta foxtrot foxtrot foxtrot gamma alpha kilo echo hotel juliet';
echo strlen($x);
