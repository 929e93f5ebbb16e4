<?php
$x = 'lima lima lima hotel juliet beta gamma alpha lima echo lima echo';
$x .= 'echo gamma echo india alpha lima golf beta gamma';
$x .= 'lima hotel echo india';
$x .= 'delta alpha lima juliet echo';
$x .= 'alpha kilo lima foxtrot delta foxtrot juliet juliet beta delta kilo';
$x .= 'juliet lima kilo delta';
$x .= 'lima echo beta';
$x .= 'kilo delta foxtrot foxtrot gamma';
$x .= 'lima delta juliet delta';
echo strlen($x);
