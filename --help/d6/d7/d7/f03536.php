<?php
$x = 'echo beta lima';
$x .= 'lima india lima india delta lima india lima';
$x .= 'echo gamma delta';
$x .= 'foxtrot hotel hotel lima india alpha';
$x .= 'lima kilo gamma lima kilo echo golf gamma';
$x .= 'kilo golf juliet hotel kilo delta';
$x .= 'lima golf delta foxtrot lima echo beta hotel lima delta';
$x .= 'beta india juliet kilo india echo kilo alpha lima kilo';
$x .= 'alpha lima delta foxtrot golf gamma gamma kilo juliet';
$x .= 'hotel lima delta foxtrot gamma';
$x .= 'hotel echo beta hotel india';
$x .= 'delta juliet golf golf foxtrot beta alpha juliet beta hotel delta golf';
$x .= 'lima alpha juliet india lima kilo';
$x .= 'delta alpha india kilo golf alpha echo';
$x .= 'gamma kilo alpha echo kilo juliet alpha golf';
$x .= 'hotel golf beta foxtrot beta echo juliet';
$x .= 'beta alpha foxtrot india juliet india gamma kilo foxtrot juliet kilo';
echo strlen($x);
