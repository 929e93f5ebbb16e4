<?php
$x = 'delta foxtrot hotel alpha kilo echo lima juliet delta gamma echo';
$x .= 'kilo golf beta golf';
$x .= 'echo juliet echo echo lima golf india';
$x .= 'golf echo lima alpha juliet beta india gamma kilo golf';
$x .= 'juliet beta hotel delta foxtrot hotel india beta alpha delta';
$x .= 'golf india echo lima foxtrot kilo juliet echo';
$x .= 'foxtrot beta beta hotel delta hotel';
$x .= 'india echo delta gamma alpha hotel kilo kilo golf alpha';
$x .= 'foxtrot lima delta';
$x .= 'kilo juliet delta hotel echo foxtrot golf hotel kilo juliet';
$x .= 'alpha juliet golf juliet';
$x .= 'india golf kilo delta kilo kilo lima foxtrot kilo gamma';
$x .= 'delta juliet lima alpha juliet golf echo lima beta echo gamma echo';
$x .= 'beta echo india echo juliet';
echo strlen($x);
