<?php
$x = 'lima delta india hotel echo juliet foxtrot delta alpha lima golf';
$x .= 'delta delta kilo foxtrot beta delta';
$x .= 'india echo hotel echo golf echo lima beta delta';
$x .= 'foxtrot alpha echo';
$x .= 'beta gamma foxtrot lima delta india';
$x .= 'gamma gamma gamma echo golf juliet gamma hotel echo beta india beta';
$x .= 'india india delta beta india delta';
$x .= 'hotel delta foxtrot alpha kilo lima india delta golf golf';
$x .= 'delta lima delta lima hotel lima kilo gamma india';
$x .= 'kilo delta hotel juliet lima foxtrot alpha echo';
$x .= 'golf gamma gamma kilo gamma lima kilo india';
$x .= 'india golf kilo lima';
$x .= 'india beta golf india echo echo india lima beta echo delta juliet';
$x .= 'echo india foxtrot golf beta kilo beta beta';
$x .= 'echo lima lima juliet juliet alpha gamma lima lima india juliet juliet';
$x .= 'hotel hotel foxtrot alpha kilo alpha lima india';
$x .= 'foxtrot delta beta alpha kilo';
echo strlen($x);
