<?php
$x = 'delta delta foxtrot delta juliet';
$x .= 'juliet kilo beta india kilo foxtrot echo foxtrot kilo';
$x .= 'gamma juliet hotel echo gamma golf delta foxtrot';
$x .= 'golf gamma lima india india echo';
$x .= 'foxtrot golf hotel kilo foxtrot alpha delta golf delta juliet';
$x .= 'echo alpha india golf beta india gamma';
$x .= 'alpha golf alpha golf hotel delta foxtrot gamma golf lima india';
$x .= 'gamma kilo alpha alpha alpha foxtrot golf';
$x .= 'kilo echo golf kilo';
$x .= 'foxtrot echo kilo golf alpha delta';
$x .= 'delta gamma echo hotel delta beta';
$x .= 'india alpha alpha delta lima echo delta delta';
echo strlen($x);
