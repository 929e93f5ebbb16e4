<?php
$x = 'india hotel gamma kilo juliet alpha golf beta delta';
$x .= 'hotel alpha gamma kilo delta gamma hotel';
$x .= 'india foxtrot lima beta echo echo';
$x .= 'delta golf beta foxtrot kilo foxtrot';
$x .= 'india alpha kilo hotel lima delta beta';
$x .= 'gamma delta gamma delta lima delta hotel kilo lima golf hotel india';
$x .= 'gamma echo hotel delta lima lima delta gamma golf beta kilo delta';
$x .= 'juliet golf gamma india delta';
echo strlen($x);
