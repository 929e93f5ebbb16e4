<?php
$x = 'juliet alpha hotel juliet delta lima golf delta juliet';
$x .= 'india golf foxtrot hotel golf golf kilo golf gamma';
$x .= 'delta kilo alpha hotel india';
$x .= 'hotel delta foxtrot india hotel foxtrot foxtrot delta india';
$x .= 'foxtrot beta delta';
$x .= 'lima beta beta beta kilo echo delta';
$x .= 'foxtrot gamma hotel delta';
echo strlen($x);
