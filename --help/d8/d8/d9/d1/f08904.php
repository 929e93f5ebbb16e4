<?php
$x = 'foxtrot echo beta';
$x .= 'golf hotel india echo lima lima foxtrot alpha beta india';
$x .= 'beta hotel juliet';
$x .= 'foxtrot golf delta gamma juliet golf';
$x .= 'kilo kilo delta echo golf kilo delta juliet hotel delta';
$x .= 'echo india india india';
$x .= 'lima golf golf delta gamma echo gamma juliet foxtrot lima delta kilo';
$x .= 'delta india kilo hotel beta india';
$x .= 'kilo golf juliet kilo golf';
$x .= 'india echo india echo golf juliet kilo';
$x .= 'gamma beta beta hotel beta lima golf';
$x .= 'gamma golf kilo alpha delta hotel golf delta beta foxtrot delta echo';
echo strlen($x);
