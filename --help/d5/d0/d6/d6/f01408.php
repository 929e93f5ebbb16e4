<?php
$x = 'delta gamma gamma';
$x .= 'alpha delta beta lima juliet echo juliet gamma echo gamma alpha';
$x .= 'golf lima hotel beta india beta india gamma echo delta delta delta';
$x .= 'delta beta echo lima golf kilo lima alpha';
$x .= 'lima juliet delta kilo gamma lima';
$x .= 'beta india india india foxtrot echo';
$x .= 'golf india juliet delta';
$x .= 'lima hotel lima foxtrot kilo beta echo foxtrot gamma hotel kilo';
$x .= 'echo alpha lima foxtrot juliet foxtrot india gamma foxtrot';
$x .= 'juliet alpha foxtrot gamma foxtrot lima beta juliet golf juliet juliet';
$x .= 'beta juliet delta hotel lima india gamma juliet alpha';
$x .= 'delta echo beta kilo india beta foxtrot delta beta';
$x .= 'foxtrot echo beta alpha echo india foxtrot kilo lima juliet hotel delta';
$x .= 'india lima echo gamma india india lima';
$x .= 'delta hotel alpha golf';
$x .= 'beta alpha beta beta india foxtrot echo golf india gamma alpha foxtrot';
echo strlen($x);
