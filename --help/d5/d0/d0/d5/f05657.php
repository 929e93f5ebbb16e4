<?php
$x = 'golf lima alpha hotel hotel lima india gamma delta';
$x .= 'echo delta gamma hotel hotel foxtrot';
$x .= 'golf kilo lima echo golf lima';
$x .= 'juliet gamma golf lima gamma echo kilo delta lima golf';
$x .= 'gamma foxtrot alpha echo juliet india foxtrot alpha alpha kilo juliet';
$x .= 'kilo lima delta foxtrot delta beta india alpha';
$x .= 'golf india echo';
$x .= 'lima india echo foxtrot echo kilo kilo lima alpha beta kilo lima';
$x .= 'kilo echo india echo kilo delta hotel beta foxtrot kilo';
$x .= 'kilo golf delta hotel beta golf echo alpha delta beta echo';
$x .= 'india juliet alpha echo alpha gamma kilo gamma juliet';
$x .= 'alpha hotel delta delta kilo echo lima juliet';
echo strlen($x);
