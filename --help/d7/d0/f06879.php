<?php
$x = 'india alpha gamma juliet india kilo juliet alpha kilo golf';
$x .= 'lima lima delta gamma golf golf juliet kilo india gamma delta';
$x .= 'foxtrot foxtrot alpha juliet';
$x .= 'hotel golf india foxtrot gamma echo lima kilo gamma kilo gamma';
$x .= 'hotel echo gamma india delta';
$x .= 'beta india echo delta lima juliet india delta gamma golf india';
$x .= 'gamma foxtrot echo gamma delta beta foxtrot delta gamma kilo golf';
$x .= 'hotel india kilo hotel alpha golf echo';
$x .= 'golf echo foxtrot delta gamma foxtrot india juliet gamma';
$x .= 'gamma india alpha lima delta gamma lima delta hotel delta delta';
$x .= 'kilo echo lima foxtrot foxtrot echo golf kilo';
$x .= 'alpha delta juliet juliet kilo kilo foxtrot foxtrot hotel kilo';
$x .= 'golf golf echo hotel hotel alpha golf';
$x .= 'juliet echo lima india';
echo strlen($x);
