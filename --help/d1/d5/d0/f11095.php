<?php
$x = 'lima echo hotel';
$x .= 'delta echo lima golf echo echo delta india';
$x .= 'kilo foxtrot india beta kilo gamma juliet hotel foxtrot';
$x .= 'beta juliet gamma beta juliet india';
$x .= 'delta alpha echo juliet golf gamma echo beta alpha kilo india kilo';
$x .= 'gamma foxtrot alpha juliet beta beta beta india juliet';
$x .= 'delta hotel delta';
$x .= 'foxtrot juliet delta echo';
echo strlen($x);
