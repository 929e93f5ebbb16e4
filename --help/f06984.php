<?php
$x = 'delta hotel hotel';
$x .= 'foxtrot delta foxtrot';
$x .= 'foxtrot juliet foxtrot delta juliet hotel delta lima alpha lima lima';
$x .= 'gamma delta echo golf beta delta alpha alpha alpha foxtrot';
$x .= 'lima gamma alpha kilo';
echo strlen($x);
