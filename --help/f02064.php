<?php
$x = 'beta hotel beta gamma';
$x .= 'juliet delta foxtrot foxtrot golf juliet echo juliet foxtrot delta kilo kilo';
$x .= 'delta echo lima foxtrot lima kilo golf india foxtrot juliet juliet';
$x .= 'golf india hotel golf golf juliet';
$x .= 'beta beta hotel delta delta lima foxtrot gamma hotel delta';
$x .= 'gamma gamma kilo juliet echo hotel alpha hotel golf golf';
$x .= 'gamma lima kilo';
$x .= 'juliet alpha hotel echo echo beta delta india india';
$x .= 'lima foxtrot echo golf delta echo';
$x .= 'kilo kilo juliet';
$x .= 'alpha india echo juliet kilo kilo juliet';
$x .= 'gamma lima hotel alpha beta lima alpha golf golf india foxtrot golf';
$x .= 'hotel lima juliet juliet hotel foxtrot kilo echo';
$x .= 'kilo delta kilo';
$x .= 'foxtrot foxtrot juliet hotel hotel echo india';
echo strlen($x);
