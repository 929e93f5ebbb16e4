<?php
$x = 'beta foxtrot lima hotel delta kilo beta beta echo';
$x .= 'beta alpha alpha juliet';
$x .= 'hotel delta alpha gamma gamma lima beta india foxtrot';
$x .= 'echo golf beta echo delta foxtrot beta juliet india kilo hotel echo';
$x .= 'india kilo juliet india echo lima delta golf hotel';
$x .= 'alpha echo hotel alpha lima lima india lima hotel golf kilo lima';
$x .= 'alpha echo alpha gamma';
echo strlen($x);
