<?php
$x = 'hotel beta delta gamma delta echo lima lima lima juliet alpha';
$x .= 'echo foxtrot juliet echo india india';
$x .= 'lima alpha lima foxtrot foxtrot delta echo juliet gamma juliet golf';
$x .= 'juliet echo india lima delta golf beta alpha';
$x .= 'foxtrot gamma lima juliet hotel golf foxtrot';
$x .= 'alpha beta echo foxtrot alpha beta india';
$x .= 'foxtrot golf gamma hotel delta lima alpha hotel';
$x .= 'echo delta delta hotel hotel';
$x .= 'echo foxtrot golf hotel india india delta lima india golf';
$x .= 'golf beta gamma';
$x .= 'gamma foxtrot beta delta gamma juliet hotel golf golf foxtrot beta';
$x .= 'kilo alpha hotel golf lima delta kilo gamma golf';
echo strlen($x);
