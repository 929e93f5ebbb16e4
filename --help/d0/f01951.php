<?php
$x = 'kilo hotel juliet juliet gamma foxtrot juliet hotel hotel beta echo';
$x .= 'foxtrot foxtrot golf golf delta delta';
$x .= 'foxtrot echo beta';
$x .= 'kilo kilo delta kilo';
$x .= 'foxtrot kilo juliet';
$x .= 'beta kilo kilo alpha echo juliet kilo beta hotel delta kilo gamma';
$x .= 'lima beta kilo juliet beta foxtrot delta india';
$x .= 'alpha hotel echo india delta hotel';
$x .= 'hotel gamma delta hotel juliet';
$x .= 'india beta foxtrot hotel lima';
echo strlen($x);
