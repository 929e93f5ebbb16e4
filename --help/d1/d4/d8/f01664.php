<?php
$x = 'golf gamma echo lima alpha gamma beta beta foxtrot juliet';
$x .= 'golf delta lima juliet golf delta foxtrot alpha beta hotel';
$x .= 'foxtrot delta hotel delta kilo gamma gamma gamma golf foxtrot india';
$x .= 'delta juliet india india';
$x .= 'alpha kilo lima lima gamma india delta juliet beta';
$x .= 'foxtrot india hotel gamma delta';
$x .= 'delta echo alpha kilo beta alpha beta golf foxtrot gamma';
$x .= 'kilo lima beta';
$x .= 'golf golf echo';
$x .= 'juliet india foxtrot';
$x .= 'golf juliet hotel';
echo strlen($x);
