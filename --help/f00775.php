<?php
$x = 'echo echo foxtrot india echo gamma delta delta';
$x .= 'delta hotel india kilo alpha kilo delta india india delta lima india';
$x .= 'juliet lima india alpha beta india alpha foxtrot lima foxtrot';
$x .= 'gamma alpha lima echo echo lima beta juliet';
$x .= 'delta hotel beta foxtrot golf india lima kilo gamma';
$x .= 'juliet echo beta beta golf india';
$x .= 'foxtrot juliet golf lima echo india golf juliet lima alpha delta';
$x .= 'golf hotel india india echo juliet echo lima kilo golf delta';
$x .= 'gamma delta delta beta echo beta echo golf';
$x .= 'beta beta lima foxtrot hotel lima golf';
$x .= 'lima alpha hotel delta golf hotel lima india hotel kilo';
$x .= 'delta foxtrot golf india foxtrot';
$x .= 'echo beta india gamma beta delta beta india golf juliet';
$x .= 'gamma beta lima gamma juliet echo golf kilo';
echo strlen($x);
