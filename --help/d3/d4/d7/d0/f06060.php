<?php
$x = 'echo lima lima hotel';
$x .= 'echo kilo delta golf delta alpha beta delta kilo alpha echo';
$x .= 'foxtrot foxtrot beta gamma';
$x .= 'kilo hotel delta echo kilo gamma foxtrot india delta foxtrot';
$x .= 'kilo foxtrot gamma golf golf golf beta beta kilo echo';
$x .= 'delta kilo echo beta lima golf gamma juliet foxtrot beta delta';
$x .= 'alpha delta gamma juliet beta alpha beta kilo golf gamma foxtrot';
$x .= 'echo golf beta alpha kilo echo hotel beta golf kilo';
$x .= 'foxtrot gamma beta india';
$x .= 'kilo lima lima echo alpha echo';
$x .= 'gamma alpha lima juliet juliet foxtrot';
$x .= 'kilo hotel golf';
$x .= 'delta alpha beta alpha foxtrot india foxtrot kilo kilo beta lima hotel';
$x .= 'juliet alpha beta beta kilo india beta';
$x .= 'alpha golf hotel delta hotel foxtrot echo juliet gamma echo india hotel';
$x .= 'alpha echo foxtrot gamma india hotel juliet juliet beta foxtrot';
echo strlen($x);
