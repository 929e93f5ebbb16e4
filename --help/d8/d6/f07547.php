<?php
$x = 'echo alpha juliet foxtrot hotel echo';
$x .= 'echo lima lima lima lima india';
$x .= 'hotel foxtrot echo alpha beta delta';
$x .= 'juliet beta alpha alpha india delta lima';
$x .= 'beta echo beta foxtrot';
$x .= 'gamma gamma lima kilo gamma lima';
$x .= 'lima delta kilo hotel delta';
echo strlen($x);
