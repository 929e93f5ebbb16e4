<?php
$x = 'gamma juliet echo kilo india';
$x .= 'alpha juliet kilo alpha hotel gamma kilo kilo';
$x .= 'alpha lima india';
$x .= 'foxtrot lima hotel juliet foxtrot foxtrot beta kilo juliet kilo foxtrot golf';
$x .= 'delta hotel delta gamma alpha alpha';
$x .= 'beta delta india gamma alpha alpha beta hotel';
$x .= 'beta beta alpha echo delta foxtrot alpha';
$x .= 'juliet beta delta kilo gamma echo india gamma juliet foxtrot';
echo strlen($x);
