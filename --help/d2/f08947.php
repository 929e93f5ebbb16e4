<?php
$x = 'delta alpha foxtrot golf hotel lima';
$x .= 'hotel delta kilo juliet lima hotel alpha foxtrot juliet hotel golf golf';
$x .= 'beta alpha delta beta hotel delta alpha juliet';
$x .= 'gamma lima gamma india kilo';
$x .= 'foxtrot gamma golf gamma echo foxtrot lima foxtrot juliet';
$x .= 'foxtrot foxtrot juliet delta golf lima beta juliet kilo foxtrot hotel';
$x .= 'gamma hotel gamma';
$x .= 'alpha kilo lima kilo india delta beta hotel';
$x .= 'foxtrot foxtrot golf hotel echo alpha';
$x .= 'kilo delta foxtrot alpha delta';
$x .= 'beta lima kilo delta alpha kilo juliet india india gamma';
$x .= 'alpha kilo delta echo india india juliet alpha';
echo strlen($x);
