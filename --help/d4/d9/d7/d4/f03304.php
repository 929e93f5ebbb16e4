<?php
$x = 'foxtrot alpha golf echo golf juliet foxtrot foxtrot';
$x .= 'india echo alpha india alpha alpha';
$x .= 'kilo juliet beta echo';
$x .= 'golf foxtrot juliet juliet juliet';
$x .= 'foxtrot lima foxtrot foxtrot hotel alpha kilo golf delta golf echo';
$x .= 'juliet alpha lima delta hotel foxtrot';
$x .= 'lima india gamma hotel kilo hotel delta delta kilo echo';
$x .= 'hotel golf foxtrot hotel echo beta lima';
$x .= 'golf beta golf gamma juliet alpha echo delta juliet india gamma';
$x .= 'golf beta golf hotel echo kilo echo india alpha beta hotel beta';
echo strlen($x);
