<?php
$x = 'beta india alpha delta kilo juliet beta delta echo alpha alpha delta';
$x .= 'delta lima echo gamma kilo';
$x .= 'delta india echo echo juliet delta gamma golf';
$x .= 'india echo delta echo foxtrot';
$x .= 'beta lima echo juliet juliet golf';
$x .= 'juliet alpha gamma kilo kilo india delta';
$x .= 'foxtrot lima kilo alpha gamma kilo kilo golf lima';
$x .= 'kilo foxtrot lima kilo echo';
$x .= 'gamma beta india beta lima hotel beta lima hotel delta foxtrot alpha';
$x .= 'india delta delta kilo foxtrot lima kilo';
$x .= 'gamma juliet hotel gamma';
$x .= 'foxtrot gamma foxtrot golf kilo foxtrot gamma hotel golf';
$x .= 'lima foxtrot echo foxtrot foxtrot';
$x .= 'kilo juliet hotel';
$x .= 'india beta echo alpha gamma kilo lima kilo kilo';
$x .= 'golf gamma gamma';
$x .= 'gamma foxtrot gamma lima lima beta foxtrot';
echo strlen($x);
