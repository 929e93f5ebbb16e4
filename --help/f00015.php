<?php
$x = 'golf gamma kilo';
$x .= 'foxtrot foxtrot lima golf juliet juliet golf echo alpha alpha kilo';
$x .= 'hotel alpha echo delta delta beta beta delta alpha beta alpha india';
$x .= 'golf alpha golf echo golf gamma echo echo lima alpha';
$x .= 'india juliet delta beta';
$x .= 'gamma beta hotel gamma';
$x .= 'golf golf golf foxtrot alpha alpha';
$x .= 'golf juliet kilo';
$x .= 'kilo beta india juliet foxtrot juliet echo delta kilo gamma delta lima';
$x .= 'golf beta hotel lima india lima india lima delta golf';
$x .= 'hotel gamma gamma foxtrot';
$x .= 'beta kilo juliet echo echo kilo';
$x .= 'alpha kilo alpha hotel india golf beta gamma echo foxtrot kilo';
$x .= 'golf gamma lima beta juliet alpha juliet kilo hotel delta';
$x .= 'beta gamma gamma hotel lima lima delta echo juliet hotel kilo gamma';
$x .= 'beta foxtrot delta hotel delta echo juliet india echo hotel golf kilo';
$x .= 'kilo india delta lima india delta foxtrot juliet alpha';
echo strlen($x);
