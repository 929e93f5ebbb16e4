<?php
$x = 'golf foxtrot beta echo gamma delta';
$x .= 'hotel foxtrot india india hotel golf';
$x .= 'kilo echo alpha';
$x .= 'lima india golf';
$x .= 'gamma hotel delta golf alpha foxtrot alpha kilo';
$x .= 'juliet alpha gamma beta hotel delta echo beta delta';
echo strlen($x);
