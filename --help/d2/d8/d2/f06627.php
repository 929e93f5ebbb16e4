<?php
$x = 'delta lima india gamma lima kilo kilo';
$x .= 'juliet beta juliet lima golf';
$x .= 'lima kilo beta beta alpha hotel golf alpha';
$x .= 'golf golf delta alpha gamma';
$x .= 'juliet echo echo hotel delta kilo alpha beta alpha echo';
$x .= 'beta foxtrot gamma';
$x .= 'kilo alpha delta echo india foxtrot';
echo strlen($x);
