<?php
$x = 'delta beta alpha hotel juliet';
$x .= 'beta hotel delta delta gamma lima echo india';
$x .= 'hotel alpha lima golf gamma lima gamma hotel india juliet';
$x .= 'alpha foxtrot kilo';
$x .= 'kilo juliet kilo india lima juliet hotel golf';
$x .= 'hotel alpha alpha';
$x .= 'kilo foxtrot delta delta lima beta kilo gamma kilo lima kilo';
$x .= 'juliet golf golf echo echo hotel gamma echo juliet beta';
$x .= 'echo juliet gamma alpha gamma delta golf gamma beta';
$x .= 'gamma india echo hotel india gamma lima echo juliet';
$x .= 'kilo beta foxtrot kilo delta beta golf juliet kilo india echo';
$x .= 'delta gamma alpha delta';
$x .= 'juliet alpha kilo lima gamma delta alpha';
$x .= 'echo alpha beta gamma kilo foxtrot juliet alpha beta kilo';
$x .= 'foxtrot hotel kilo beta kilo foxtrot alpha golf gamma hotel alpha echo';
$x .= 'foxtrot echo echo hotel beta echo hotel golf';
$x .= 'delta echo india golf beta hotel golf india';
echo strlen($x);
