<?php
$x = 'lima lima echo foxtrot delta';
$x .= 'echo india kilo foxtrot juliet lima delta';
$x .= 'echo golf beta india golf beta kilo echo juliet hotel lima echo';
$x .= 'juliet foxtrot beta gamma juliet foxtrot delta india delta hotel';
$x .= 'kilo gamma gamma india';
$x .= 'beta beta juliet echo foxtrot gamma lima beta alpha';
$x .= 'alpha india kilo foxtrot juliet juliet beta beta';
$x .= 'hotel echo delta kilo kilo india delta echo delta lima lima kilo';
$x .= 'lima beta india india';
$x .= 'beta foxtrot gamma';
$x .= 'india hotel delta beta delta india';
$x .= 'echo echo kilo golf juliet beta hotel juliet gamma foxtrot hotel golf';
$x .= 'lima beta hotel hotel echo juliet delta echo hotel';
$x .= 'beta kilo echo alpha gamma';
$x .= 'kilo lima golf hotel juliet hotel foxtrot india delta';
echo strlen($x);
