<?php
$x = 'echo beta lima';
$x .= 'india gamma echo beta lima hotel delta gamma foxtrot';
$x .= 'echo kilo juliet';
$x .= 'india lima alpha';
$x .= 'gamma alpha hotel beta echo echo beta delta';
$x .= 'delta golf golf hotel foxtrot echo alpha gamma foxtrot delta india';
$x .= 'alpha lima gamma gamma juliet golf alpha';
$x .= 'delta golf alpha kilo kilo alpha';
$x .= 'foxtrot foxtrot india';
$x .= 'foxtrot alpha beta kilo kilo';
echo strlen($x);
