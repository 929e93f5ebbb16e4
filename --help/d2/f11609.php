<?php
$x = 'alpha alpha lima delta juliet hotel beta gamma lima alpha';
$x .= 'foxtrot kilo echo beta hotel delta golf echo india';
$x .= 'lima echo gamma echo india india india lima kilo delta';
$x .= 'hotel echo delta lima lima juliet echo hotel golf beta alpha echo';
$x .= 'india alpha delta lima alpha kilo lima echo golf india india';
$x .= 'kilo lima india echo kilo';
$x .= 'hotel delta gamma foxtrot delta hotel delta gamma alpha';
$x .= 'golf golf lima delta foxtrot golf kilo golf hotel golf';
$x .= 'golf lima delta foxtrot lima gamma juliet delta lima gamma';
echo strlen($x);
