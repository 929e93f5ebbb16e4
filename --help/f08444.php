<?php
$x = 'kilo delta delta juliet hotel echo echo foxtrot juliet alpha';
$x .= 'kilo foxtrot foxtrot gamma india hotel delta';
$x .= 'lima foxtrot juliet kilo echo kilo echo lima beta';
$x .= 'golf golf delta beta';
$x .= 'india india juliet';
$x .= 'beta india lima kilo alpha india kilo gamma juliet india';
$x .= 'india echo gamma hotel kilo foxtrot gamma juliet gamma';
$x .= 'hotel gamma lima golf india gamma delta kilo kilo delta juliet echo';
$x .= 'india foxtrot foxtrot lima gamma lima golf echo golf echo hotel beta';
$x .= 'india gamma juliet india foxtrot lima kilo foxtrot india';
$x .= 'echo lima india gamma india delta foxtrot';
echo strlen($x);
