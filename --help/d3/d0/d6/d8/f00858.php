<?php
$x = 'golf kilo alpha india kilo';
$x .= 'gamma golf foxtrot gamma alpha foxtrot delta lima';
$x .= 'hotel hotel beta hotel juliet beta golf echo india lima';
$x .= 'beta delta juliet foxtrot kilo gamma';
$x .= 'golf beta juliet lima alpha kilo india juliet alpha';
$x .= 'beta delta gamma kilo golf';
$x .= 'alpha golf india gamma';
$x .= 'beta lima alpha hotel echo golf alpha';
$x .= 'lima gamma juliet foxtrot echo alpha';
$x .= 'delta kilo beta';
$x .= 'lima lima gamma alpha';
$x .= 'kilo golf hotel delta';
$x .= 'alpha juliet echo hotel foxtrot beta golf gamma delta';
$x .= 'juliet kilo golf echo gamma beta';
$x .= 'lima kilo kilo hotel golf';
echo strlen($x);
