<?php
$x = 'kilo golf beta gamma foxtrot';
$x .= 'beta hotel foxtrot alpha juliet kilo';
$x .= 'kilo lima juliet gamma foxtrot lima';
$x .= 'hotel alpha golf india india juliet';
$x .= 'foxtrot alpha kilo hotel golf foxtrot delta delta kilo hotel golf';
$x .= 'delta kilo alpha gamma foxtrot hotel lima lima golf alpha hotel';
$x .= 'hotel beta alpha india echo kilo foxtrot juliet';
$x .= 'gamma juliet beta juliet india juliet india';
$x .= 'lima hotel golf foxtrot foxtrot foxtrot lima';
$x .= 'foxtrot juliet kilo india lima kilo lima golf gamma echo golf';
$x .= 'delta gamma juliet lima alpha foxtrot';
$x .= 'delta alpha india juliet india lima delta echo beta india golf';
$x .= 'juliet hotel delta delta hotel juliet golf beta delta gamma';
$x .= 'hotel delta golf hotel india foxtrot';
echo strlen($x);
