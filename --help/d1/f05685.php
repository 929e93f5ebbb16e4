<?php
$x = 'juliet hotel kilo';
$x .= 'echo delta alpha beta lima';
$x .= 'kilo kilo india gamma alpha alpha echo india';
$x .= 'kilo alpha echo alpha alpha';
$x .= 'alpha juliet alpha beta lima';
$x .= 'juliet echo alpha';
$x .= 'echo echo golf echo juliet juliet beta golf kilo gamma lima india';
$x .= 'beta gamma lima gamma beta delta juliet lima echo kilo';
$x .= 'kilo beta juliet foxtrot kilo';
$x .= 'golf foxtrot kilo lima india echo echo lima golf kilo alpha';
$x .= 'beta hotel juliet kilo';
$x .= 'delta alpha delta beta delta beta';
$x .= 'foxtrot foxtrot juliet lima gamma lima';
$x .= 'hotel beta lima lima hotel hotel delta lima kilo golf india gamma';
$x .= 'beta kilo beta foxtrot kilo';
$x .= 'lima india delta';
$x .= 'india juliet echo india';
echo strlen($x);
