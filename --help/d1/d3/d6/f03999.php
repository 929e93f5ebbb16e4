<?php
$x = 'gamma lima beta hotel delta echo golf kilo';
$x .= 'beta india echo kilo echo hotel alpha delta';
$x .= 'juliet juliet juliet beta beta foxtrot';
$x .= 'alpha golf golf lima';
$x .= 'kilo golf lima juliet';
$x .= 'echo alpha echo alpha kilo kilo gamma india juliet delta hotel gamma';
$x .= 'lima kilo foxtrot juliet delta lima lima kilo juliet hotel';
$x .= 'delta foxtrot gamma echo delta delta alpha delta';
echo strlen($x);
