<?php
$x = 'golf hotel kilo kilo lima beta';
$x .= 'beta gamma juliet golf echo';
$x .= 'foxtrot gamma beta gamma echo beta';
$x .= 'india india lima gamma alpha lima';
$x .= 'lima echo golf delta india lima beta hotel kilo juliet echo hotel';
$x .= 'gamma beta delta gamma foxtrot beta';
$x .= 'delta kilo delta';
$x .= 'alpha beta alpha kilo alpha kilo alpha';
$x .= 'golf kilo lima india beta kilo gamma echo india juliet juliet';
$x .= 'golf delta kilo juliet foxtrot india juliet hotel kilo lima';
$x .= 'gamma hotel beta india juliet alpha hotel gamma echo gamma echo juliet';
$x .= 'hotel juliet beta echo beta kilo foxtrot';
$x .= 'lima foxtrot delta beta echo';
$x .= 'lima echo golf hotel delta';
$x .= 'kilo foxtrot beta lima foxtrot india delta juliet lima india alpha echo';
echo strlen($x);
