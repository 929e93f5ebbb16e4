<?php
$x = 'lima echo lima beta echo india gamma echo echo hotel beta echo';
$x .= 'echo foxtrot golf beta golf echo delta alpha echo kilo';
$x .= 'golf delta echo';
$x .= 'gamma alpha alpha golf foxtrot gamma foxtrot foxtrot';
$x .= 'golf echo lima beta hotel delta juliet golf kilo delta golf';
$x .= 'gamma india lima alpha kilo';
$x .= 'india gamma beta kilo kilo lima juliet hotel alpha gamma';
echo strlen($x);
