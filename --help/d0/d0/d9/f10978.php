<?php
$x = 'golf kilo beta alpha alpha india echo lima echo golf juliet foxtrot';
$x .= 'alpha delta beta lima beta gamma golf kilo echo';
$x .= 'golf gamma beta india';
$x .= 'foxtrot kilo hotel delta kilo';
$x .= 'alpha hotel echo echo delta foxtrot india lima india kilo';
$x .= 'lima beta gamma delta lima golf gamma alpha kilo india juliet';
$x .= 'alpha beta india echo juliet beta golf foxtrot lima foxtrot gamma foxtrot';
$x .= 'kilo beta echo juliet alpha gamma lima';
$x .= 'alpha kilo golf juliet delta beta juliet golf echo alpha kilo kilo';
$x .= 'beta alpha hotel hotel golf juliet';
$x .= 'alpha gamma delta beta beta juliet hotel lima hotel gamma';
$x .= 'foxtrot foxtrot echo hotel juliet gamma delta lima delta foxtrot';
$x .= 'delta gamma echo echo alpha kilo gamma lima kilo';
$x .= 'gamma foxtrot hotel golf kilo foxtrot hotel beta';
$x .= 'delta gamma foxtrot juliet lima hotel india beta golf echo gamma';
$x .= 'gamma juliet delta gamma hotel foxtrot';
echo strlen($x);
