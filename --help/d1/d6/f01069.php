<?php
$x = 'foxtrot alpha kilo gamma';
$x .= 'kilo echo juliet echo juliet foxtrot echo juliet delta hotel';
$x .= 'kilo alpha alpha alpha juliet kilo india india alpha';
$x .= 'golf lima echo juliet lima foxtrot gamma juliet golf';
$x .= 'kilo hotel gamma foxtrot juliet gamma juliet hotel';
$x .= 'golf alpha india gamma echo gamma delta hotel gamma golf lima';
$x .= 'gamma india delta';
$x .= 'kilo juliet juliet juliet hotel delta';
$x .= 'delta india delta delta hotel echo kilo foxtrot kilo beta';
$x .= 'alpha alpha alpha delta juliet';
echo strlen($x);
