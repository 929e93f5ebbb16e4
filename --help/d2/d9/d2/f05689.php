<?php
$x = 'delta lima lima beta golf alpha alpha';
$x .= 'gamma kilo delta';
$x .= 'lima india lima echo juliet kilo lima delta gamma echo';
$x .= 'juliet foxtrot lima beta delta delta delta india alpha echo hotel';
$x .= 'beta kilo beta india hotel delta lima golf';
$x .= 'echo echo foxtrot foxtrot kilo india lima';
$x .= 'alpha delta india foxtrot gamma lima hotel';
$x .= 'alpha beta gamma beta';
$x .= 'lima kilo hotel';
$x .= 'beta golf kilo golf golf juliet foxtrot hotel echo hotel india juliet';
$x .= 'juliet alpha juliet lima lima';
$x .= 'foxtrot beta delta kilo foxtrot';
$x .= 'alpha echo gamma lima alpha gamma';
$x .= 'hotel kilo gamma gamma delta juliet';
$x .= 'india hotel foxtrot';
$x .= 'india kilo golf golf';
echo strlen($x);
