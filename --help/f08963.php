<?php
$x = 'echo juliet kilo';
$x .= 'lima alpha hotel foxtrot hotel lima hotel foxtrot';
$x .= 'echo golf echo alpha foxtrot alpha juliet alpha foxtrot';
$x .= 'hotel beta gamma gamma echo lima hotel lima';
$x .= 'golf india lima golf hotel';
$x .= 'india foxtrot gamma juliet echo golf beta foxtrot';
$x .= 'juliet gamma echo foxtrot kilo lima';
$x .= 'beta juliet foxtrot gamma juliet delta beta lima kilo alpha india';
$x .= 'delta foxtrot lima foxtrot hotel delta foxtrot golf lima india';
$x .= 'alpha alpha kilo lima foxtrot gamma kilo lima lima lima lima gamma';
$x .= 'gamma lima golf alpha kilo golf delta delta kilo echo hotel';
$x .= 'delta hotel golf juliet beta india golf';
$x .= 'foxtrot juliet india golf gamma lima foxtrot golf gamma juliet';
echo strlen($x);
