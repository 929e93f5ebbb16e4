<?php
$x = 'gamma hotel delta alpha india foxtrot foxtrot';
$x .= 'kilo lima india juliet beta india';
$x .= 'lima alpha delta india';
$x .= 'golf alpha alpha';
$x .= 'alpha india gamma echo gamma kilo golf hotel kilo';
$x .= 'foxtrot kilo alpha alpha india lima';
$x .= 'beta foxtrot alpha india';
$x .= 'beta lima juliet hotel india delta india alpha delta lima india lima';
$x .= 'lima juliet alpha india india golf lima';
$x .= 'foxtrot india kilo delta india lima alpha foxtrot';
$x .= 'echo juliet kilo alpha';
$x .= 'india foxtrot delta foxtrot gamma gamma juliet alpha delta alpha';
$x .= 'hotel kilo alpha lima india gamma echo foxtrot';
echo strlen($x);
