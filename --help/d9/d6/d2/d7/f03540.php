<?php
$x = 'juliet kilo india';
$x .= 'beta foxtrot foxtrot hotel lima lima juliet beta echo delta';
$x .= 'india kilo lima kilo beta juliet echo';
$x .= 'india delta delta juliet delta echo golf gamma';
$x .= 'gamma alpha india echo delta beta echo lima kilo echo foxtrot';
$x .= 'india gamma kilo alpha delta foxtrot beta alpha';
$x .= 'hotel india gamma beta hotel juliet alpha alpha foxtrot foxtrot foxtrot';
$x .= 'india alpha kilo juliet beta gamma echo golf juliet golf delta foxtrot';
$x .= 'lima alpha hotel beta foxtrot hotel delta';
$x .= 'india golf echo india juliet lima beta juliet alpha beta echo alpha';
echo strlen($x);
