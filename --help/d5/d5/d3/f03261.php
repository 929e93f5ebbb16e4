<?php
$x = 'india alpha beta beta delta lima delta hotel';
$x .= 'echo foxtrot kilo';
$x .= 'juliet juliet lima hotel golf';
$x .= 'beta india alpha india';
$x .= 'india hotel kilo hotel delta lima kilo echo foxtrot gamma';
$x .= 'lima golf echo juliet';
$x .= 'juliet beta india juliet juliet gamma lima echo gamma';
$x .= 'foxtrot lima juliet alpha';
$x .= 'golf delta delta juliet';
$x .= 'echo beta delta foxtrot india echo beta foxtrot echo delta india echo';
$x .= 'india lima delta echo delta alpha india delta echo gamma';
$x .= 'beta india india lima kilo delta alpha india juliet india';
$x .= 'juliet lima echo india beta juliet golf lima kilo delta';
echo strlen($x);
