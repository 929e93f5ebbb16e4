<?php
$x = 'juliet gamma lima delta gamma india kilo delta foxtrot hotel';
$x .= 'gamma echo lima echo delta';
$x .= 'gamma echo golf foxtrot lima alpha beta gamma';
$x .= 'kilo lima echo hotel juliet';
$x .= 'echo alpha beta kilo juliet hotel foxtrot juliet india india india hotel';
$x .= 'gamma foxtrot alpha juliet golf echo juliet';
echo strlen($x);
