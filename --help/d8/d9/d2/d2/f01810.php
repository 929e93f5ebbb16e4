<?php
$x = 'india alpha golf juliet hotel delta gamma delta hotel hotel india';
$x .= 'delta hotel golf';
$x .= 'echo lima alpha hotel';
$x .= 'foxtrot lima hotel gamma beta hotel gamma beta foxtrot juliet';
$x .= 'juliet gamma kilo foxtrot juliet lima golf gamma india alpha beta gamma';
$x .= 'india alpha delta gamma juliet echo beta delta';
$x .= 'lima gamma hotel';
$x .= 'echo beta india lima foxtrot delta echo lima';
$x .= 'india delta echo hotel';
$x .= 'gamma delta delta kilo gamma foxtrot';
$x .= 'delta golf foxtrot gamma';
$x .= 'hotel juliet india kilo gamma alpha foxtrot foxtrot lima india juliet alpha';
$x .= 'golf echo lima juliet kilo india india';
$x .= 'gamma golf hotel beta';
echo strlen($x);
