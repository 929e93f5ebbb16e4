<?php
$x = 'delta juliet foxtrot delta hotel juliet';
$x .= 'echo lima golf kilo echo alpha hotel delta india kilo';
$x .= 'lima kilo golf';
$x .= 'juliet beta delta beta india lima india juliet';
$x .= 'echo golf echo delta golf alpha';
$x .= 'echo beta gamma india foxtrot hotel';
$x .= 'kilo hotel beta delta echo echo kilo';
$x .= 'juliet juliet delta juliet';
$x .= 'golf foxtrot foxtrot alpha alpha beta';
$x .= 'lima lima gamma';
$x .= 'beta golf gamma foxtrot lima';
$x .= 'gamma echo juliet golf hotel beta';
$x .= 'beta india alpha kilo delta echo';
$x .= 'foxtrot gamma gamma kilo delta golf echo foxtrot echo hotel';
echo strlen($x);
