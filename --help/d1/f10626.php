<?php
$x = 'beta foxtrot hotel juliet';
$x .= 'hotel beta lima foxtrot';
$x .= 'alpha alpha golf lima';
$x .= 'delta juliet delta lima india foxtrot golf beta lima echo lima';
$x .= 'delta juliet echo';
$x .= 'alpha kilo delta juliet golf juliet hotel juliet foxtrot foxtrot delta';
$x .= 'echo gamma alpha hotel beta';
$x .= 'juliet lima juliet india delta kilo delta india juliet echo kilo';
$x .= 'beta kilo foxtrot golf juliet kilo';
$x .= 'lima juliet lima lima juliet lima india hotel india hotel kilo alpha';
$x .= 'hotel delta golf delta lima kilo lima';
$x .= 'hotel juliet lima echo delta';
$x .= 'lima hotel echo golf beta';
$x .= 'alpha echo foxtrot lima beta alpha delta foxtrot beta delta echo';
$x .= 'delta golf foxtrot echo';
$x .= 'hotel beta gamma lima foxtrot hotel juliet kilo alpha alpha';
echo strlen($x);
