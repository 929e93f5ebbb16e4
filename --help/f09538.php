<?php
$x = 'kilo lima kilo golf alpha gamma kilo delta india gamma delta';
$x .= 'hotel kilo india';
$x .= 'lima beta kilo';
$x .= 'kilo foxtrot alpha gamma gamma echo kilo golf alpha kilo echo delta';
$x .= 'kilo alpha alpha foxtrot lima kilo';
$x .= 'beta gamma hotel delta golf';
$x .= 'lima gamma hotel kilo delta gamma kilo echo kilo alpha';
$x .= 'juliet beta gamma hotel india echo alpha echo hotel foxtrot kilo';
$x .= 'foxtrot delta delta india juliet alpha beta india delta';
$x .= 'juliet golf alpha india lima echo';
$x .= 'hotel juliet gamma foxtrot lima';
$x .= 'golf echo juliet alpha echo juliet echo delta hotel golf golf';
echo strlen($x);
