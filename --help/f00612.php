<?php
$x = 'gamma golf juliet beta gamma foxtrot';
$x .= 'alpha beta india echo beta gamma kilo echo gamma beta delta';
$x .= 'gamma lima foxtrot alpha';
$x .= 'lima lima juliet echo foxtrot foxtrot alpha india alpha golf golf';
$x .= 'alpha hotel echo golf beta hotel delta delta delta golf';
$x .= 'kilo foxtrot echo';
$x .= 'echo lima india foxtrot foxtrot delta lima foxtrot';
echo strlen($x);
