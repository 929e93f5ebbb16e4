<?php
$x = 'delta golf beta foxtrot alpha juliet';
$x .= 'lima golf lima kilo beta gamma gamma echo india hotel';
$x .= 'hotel echo alpha';
$x .= 'foxtrot kilo kilo juliet delta golf';
$x .= 'gamma hotel golf beta echo echo india foxtrot';
$x .= 'foxtrot echo golf alpha kilo foxtrot alpha golf beta delta';
$x .= 'delta juliet delta india india golf hotel delta india alpha gamma kilo';
$x .= 'juliet golf delta beta foxtrot beta lima';
echo strlen($x);
