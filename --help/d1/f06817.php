<?php
$x = 'hotel juliet delta lima india delta india juliet lima';
$x .= 'alpha gamma gamma lima beta india india india juliet';
$x .= 'delta foxtrot juliet golf delta beta alpha foxtrot gamma echo juliet';
$x .= 'hotel gamma juliet gamma juliet lima juliet golf hotel delta juliet alpha';
$x .= 'echo alpha hotel beta alpha india india alpha kilo delta';
$x .= 'juliet beta lima juliet foxtrot kilo golf juliet alpha';
$x .= 'foxtrot delta golf alpha';
echo strlen($x);
