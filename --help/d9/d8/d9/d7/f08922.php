<?php
$x = 'golf beta juliet beta beta juliet gamma india kilo foxtrot';
$x .= 'gamma gamma gamma echo lima india hotel delta hotel juliet hotel golf';
$x .= 'juliet hotel juliet juliet kilo echo lima gamma';
$x .= 'foxtrot india kilo juliet gamma delta beta lima foxtrot golf delta india';
$x .= 'delta foxtrot india foxtrot lima beta';
$x .= 'delta echo beta echo beta';
$x .= 'beta beta echo kilo echo hotel alpha hotel juliet';
$x .= 'foxtrot kilo juliet india alpha golf hotel delta';
$x .= 'hotel delta gamma';
$x .= 'foxtrot alpha alpha foxtrot';
$x .= 'juliet juliet lima juliet india delta';
$x .= 'alpha india hotel juliet';
$x .= 'golf alpha kilo delta';
echo strlen($x);
