<?php
$x = 'kilo delta delta alpha kilo kilo echo';
$x .= 'gamma lima kilo kilo golf hotel lima golf';
$x .= 'echo alpha kilo';
$x .= 'juliet juliet kilo echo india foxtrot gamma india beta';
$x .= 'beta juliet beta echo kilo';
$x .= 'delta golf juliet echo alpha hotel india delta india hotel delta';
$x .= 'foxtrot golf juliet';
$x .= 'echo lima kilo alpha';
$x .= 'alpha kilo gamma foxtrot india kilo juliet beta alpha india india';
echo strlen($x);
