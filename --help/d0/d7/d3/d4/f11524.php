<?php
$x = 'echo foxtrot echo alpha echo alpha';
$x .= 'foxtrot echo beta delta juliet gamma india hotel juliet india delta beta';
$x .= 'india kilo foxtrot juliet echo delta beta india hotel golf india gamma';
$x .= 'hotel hotel delta lima echo';
$x .= 'golf foxtrot gamma delta kilo beta';
$x .= 'india golf foxtrot lima india india gamma kilo alpha lima juliet';
$x .= 'echo alpha kilo beta kilo';
$x .= 'golf beta foxtrot beta foxtrot foxtrot juliet lima kilo alpha delta gamma';
$x .= 'beta foxtrot alpha echo hotel juliet lima alpha india juliet';
$x .= 'golf hotel delta lima lima india india beta lima';
echo strlen($x);
