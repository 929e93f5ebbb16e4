<?php
$x = 'delta lima juliet india alpha foxtrot beta gamma delta golf';
$x .= 'delta beta lima golf alpha golf hotel kilo juliet hotel hotel delta';
$x .= 'juliet delta foxtrot golf kilo foxtrot kilo kilo echo';
$x .= 'echo lima gamma lima india echo lima kilo alpha foxtrot gamma';
$x .= 'india india india echo';
$x .= 'gamma beta golf delta echo foxtrot lima alpha gamma echo india';
$x .= 'golf foxtrot golf india beta india juliet echo gamma beta';
$x .= 'gamma kilo lima hotel hotel beta lima';
$x .= 'hotel delta delta golf juliet';
$x .= 'lima golf juliet alpha';
$x .= 'delta gamma gamma';
$x .= 'lima gamma juliet foxtrot';
$x .= 'juliet echo foxtrot alpha gamma delta golf foxtrot';
$x .= 'lima kilo lima echo foxtrot golf gamma lima kilo india golf hotel';
echo strlen($x);
