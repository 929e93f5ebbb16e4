<?php
$x = 'foxtrot kilo golf kilo golf beta';
$x .= 'kilo echo delta india india alpha beta alpha foxtrot foxtrot gamma';
$x .= 'hotel delta kilo juliet';
$x .= 'juliet foxtrot echo kilo echo';
$x .= 'hotel echo beta';
$x .= 'india delta foxtrot gamma india echo kilo';
$x .= 'delta golf hotel juliet gamma';
echo strlen($x);
