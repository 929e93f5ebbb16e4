<?php
$x = 'echo echo foxtrot echo';
$x .= 'juliet hotel delta kilo hotel juliet gamma alpha india kilo hotel';
$x .= 'golf delta golf hotel';
$x .= 'kilo delta india gamma hotel';
$x .= 'gamma alpha lima kilo';
$x .= 'gamma india india juliet india beta india';
$x .= 'golf delta delta foxtrot beta gamma delta';
$x .= 'lima juliet kilo alpha';
$x .= 'foxtrot beta foxtrot gamma juliet foxtrot golf beta juliet echo echo';
$x .= 'lima alpha delta alpha';
$x .= 'kilo foxtrot juliet juliet echo delta';
$x .= 'hotel beta kilo kilo beta india';
$x .= 'beta lima foxtrot india beta delta delta gamma hotel beta gamma gamma';
echo strlen($x);
