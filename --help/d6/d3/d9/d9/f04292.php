<?php
$x = 'delta kilo foxtrot hotel delta india';
$x .= 'echo gamma hotel india india juliet';
$x .= 'hotel india foxtrot lima juliet echo';
$x .= 'echo foxtrot lima foxtrot alpha india kilo hotel gamma gamma beta kilo';
$x .= 'golf india juliet echo beta delta juliet hotel foxtrot lima kilo juliet';
$x .= 'golf foxtrot lima lima echo india kilo alpha beta golf delta';
$x .= 'hotel alpha delta juliet beta';
$x .= 'india hotel gamma foxtrot gamma kilo lima echo india';
$x .= 'beta foxtrot juliet india hotel alpha';
$x .= 'beta echo delta lima lima echo hotel juliet gamma';
$x .= 'delta delta echo hotel lima juliet';
$x .= 'kilo delta juliet alpha alpha kilo';
echo strlen($x);
