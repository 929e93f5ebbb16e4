<?php
$x = 'golf delta gamma delta golf juliet golf';
$x .= 'delta gamma delta beta juliet juliet foxtrot';
$x .= 'hotel juliet lima hotel beta foxtrot gamma foxtrot beta gamma beta golf';
$x .= 'echo juliet gamma alpha india kilo kilo lima gamma lima';
$x .= 'delta kilo juliet echo kilo delta echo alpha gamma';
$x .= 'kilo echo gamma gamma';
$x .= 'gamma lima india foxtrot india beta india kilo lima';
$x .= 'hotel delta golf delta india hotel kilo golf alpha india juliet juliet';
$x .= 'kilo lima india gamma juliet golf juliet foxtrot kilo';
$x .= 'gamma foxtrot echo';
$x .= 'gamma hotel alpha alpha alpha';
$x .= 'gamma india alpha golf kilo golf india';
echo strlen($x);
