<?php
$x = 'golf juliet lima';
$x .= 'foxtrot kilo delta hotel foxtrot lima hotel golf hotel echo gamma';
$x .= 'foxtrot foxtrot foxtrot lima';
$x .= 'lima hotel delta alpha india india delta beta delta kilo alpha';
$x .= 'foxtrot hotel alpha kilo hotel';
$x .= 'gamma alpha golf gamma alpha foxtrot delta delta india';
$x .= 'kilo india india alpha foxtrot juliet';
$x .= 'lima beta india lima hotel echo kilo india kilo alpha delta alpha';
$x .= 'lima lima echo beta kilo juliet golf echo beta echo beta';
$x .= 'echo beta foxtrot juliet lima';
$x .= 'gamma echo lima';
$x .= 'beta foxtrot lima delta kilo kilo lima india';
$x .= 'kilo foxtrot kilo foxtrot juliet golf hotel';
$x .= 'lima echo lima gamma lima hotel kilo kilo echo foxtrot beta kilo';
$x .= 'gamma echo beta juliet gamma';
$x .= 'foxtrot beta delta hotel';
$x .= 'echo golf hotel kilo echo golf echo kilo echo kilo';
echo strlen($x);
