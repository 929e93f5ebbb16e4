<?php
$x = 'alpha gamma gamma gamma echo india delta';
$x .= 'juliet foxtrot beta foxtrot golf golf beta hotel delta';
$x .= 'juliet echo delta echo alpha';
$x .= 'foxtrot lima foxtrot lima juliet foxtrot beta echo';
$x .= 'golf hotel golf juliet india juliet kilo';
$x .= 'juliet kilo beta beta beta lima golf beta golf';
$x .= 'gamma india india';
$x .= 'kilo kilo foxtrot juliet echo';
$x .= 'kilo juliet lima alpha delta lima golf';
$x .= 'lima hotel echo lima echo lima lima delta kilo lima hotel';
$x .= 'lima hotel alpha lima hotel beta foxtrot';
$x .= 'foxtrot alpha foxtrot foxtrot foxtrot';
$x .= 'lima golf alpha golf gamma gamma';
echo strlen($x);
