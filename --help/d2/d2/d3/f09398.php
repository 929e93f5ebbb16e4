<?php
$x = 'india lima juliet beta kilo india kilo kilo india echo beta';
$x .= 'gamma echo kilo juliet gamma golf';
$x .= 'india alpha delta india';
$x .= 'alpha beta alpha gamma';
$x .= 'delta lima alpha kilo';
$x .= 'beta hotel delta kilo beta kilo beta gamma alpha juliet juliet';
$x .= 'hotel golf india delta india hotel kilo hotel delta kilo';
$x .= 'echo kilo india foxtrot india kilo echo golf alpha india juliet beta';
$x .= 'gamma beta beta gamma foxtrot';
$x .= 'gamma lima lima beta';
$x .= 'delta kilo india foxtrot alpha';
$x .= 'echo kilo lima delta hotel';
$x .= 'juliet beta foxtrot echo gamma echo gamma delta india';
echo strlen($x);
