<?php
$x = 'kilo foxtrot foxtrot delta juliet foxtrot gamma hotel foxtrot lima foxtrot';
$x .= 'gamma hotel india india hotel hotel beta beta alpha delta';
$x .= 'kilo beta gamma juliet golf hotel india';
$x .= 'golf foxtrot india foxtrot';
$x .= 'juliet india hotel gamma';
$x .= 'alpha gamma delta foxtrot kilo alpha beta india hotel';
$x .= 'delta gamma hotel delta foxtrot india juliet';
$x .= 'hotel delta golf kilo india kilo kilo delta delta india';
echo strlen($x);
