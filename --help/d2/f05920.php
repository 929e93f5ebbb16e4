<?php
$x = 'juliet hotel hotel india delta delta golf';
$x .= 'lima echo india india';
$x .= 'beta india alpha kilo delta lima gamma alpha hotel hotel kilo';
$x .= 'hotel delta gamma';
$x .= 'beta alpha kilo';
$x .= 'kilo foxtrot beta india india alpha';
$x .= 'echo foxtrot beta juliet lima beta';
echo strlen($x);
