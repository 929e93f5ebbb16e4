<?php
$x = 'beta india india';
$x .= 'kilo hotel delta india juliet kilo kilo hotel juliet golf golf foxtrot';
$x .= 'golf echo echo kilo foxtrot lima kilo juliet juliet golf foxtrot';
$x .= 'golf beta hotel echo beta beta beta delta india gamma kilo beta';
$x .= 'gamma alpha echo lima foxtrot hotel delta juliet delta hotel';
$x .= 'delta lima delta hotel echo hotel';
$x .= 'delta lima delta juliet golf echo golf delta';
$x .= 'golf delta gamma juliet beta gamma golf alpha hotel foxtrot';
echo strlen($x);
