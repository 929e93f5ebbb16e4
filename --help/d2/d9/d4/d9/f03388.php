<?php
$x = 'delta gamma lima kilo hotel foxtrot';
$x .= 'kilo foxtrot gamma india lima echo alpha india kilo';
$x .= 'gamma hotel beta';
$x .= 'echo lima juliet beta hotel';
$x .= 'lima delta hotel gamma foxtrot gamma';
$x .= 'echo lima india hotel golf gamma juliet juliet alpha lima juliet juliet';
$x .= 'lima alpha beta';
$x .= 'delta kilo hotel lima hotel foxtrot juliet alpha alpha';
echo strlen($x);
