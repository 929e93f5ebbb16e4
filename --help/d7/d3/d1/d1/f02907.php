<?php
$x = 'gamma juliet hotel juliet delta juliet foxtrot lima india golf golf gamma';
$x .= 'hotel delta india juliet alpha kilo lima lima gamma golf gamma kilo';
$x .= 'india hotel juliet delta echo foxtrot';
$x .= 'echo alpha echo alpha foxtrot foxtrot hotel echo';
$x .= 'india hotel lima echo india foxtrot';
$x .= 'lima juliet echo kilo golf india kilo hotel';
$x .= 'alpha india lima echo';
$x .= 'lima kilo kilo golf alpha lima';
$x .= 'juliet delta lima hotel echo india foxtrot juliet';
$x .= 'golf beta golf kilo';
$x .= 'hotel echo alpha golf golf juliet kilo foxtrot beta';
$x .= 'lima alpha foxtrot delta alpha gamma delta';
$x .= 'gamma kilo delta lima alpha golf';
$x .= 'kilo juliet golf hotel hotel';
$x .= 'golf golf foxtrot hotel alpha gamma echo';
$x .= 'gamma alpha echo alpha alpha alpha hotel hotel india';
echo strlen($x);
