<?php
$x = 'lima beta echo foxtrot delta golf india beta india hotel';
$x .= 'alpha hotel golf juliet alpha echo foxtrot lima juliet india lima echo';
$x .= 'lima alpha beta lima';
$x .= 'echo echo foxtrot alpha golf echo juliet gamma beta delta beta india';
$x .= 'gamma echo beta foxtrot juliet juliet alpha juliet alpha juliet alpha';
$x .= 'alpha lima hotel hotel foxtrot lima lima foxtrot';
$x .= 'alpha india kilo foxtrot juliet';
$x .= 'beta india kilo';
$x .= 'india hotel juliet hotel delta delta echo beta';
$x .= 'lima hotel foxtrot';
$x .= 'kilo delta delta hotel lima';
$x .= 'golf golf beta india golf echo kilo alpha alpha';
$x .= 'kilo golf india';
echo strlen($x);
