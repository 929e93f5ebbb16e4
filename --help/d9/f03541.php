<?php
$x = 'delta india golf juliet foxtrot juliet echo';
$x .= 'foxtrot juliet alpha india alpha juliet india foxtrot golf golf echo hotel';
$x .= 'foxtrot hotel delta juliet foxtrot foxtrot echo foxtrot gamma kilo';
$x .= 'kilo lima india juliet beta foxtrot gamma delta beta';
$x .= 'juliet foxtrot kilo hotel delta india golf golf';
$x .= 'beta echo juliet gamma india gamma india beta lima foxtrot';
$x .= 'kilo india india';
$x .= 'juliet kilo beta foxtrot delta beta';
$x .= 'kilo india delta hotel alpha golf echo juliet delta golf';
$x .= 'foxtrot beta beta golf india kilo beta beta golf';
$x .= 'lima alpha golf gamma lima echo gamma lima juliet delta kilo';
$x .= 'beta kilo foxtrot lima golf hotel delta foxtrot';
$x .= 'kilo echo beta beta beta delta';
echo strlen($x);
