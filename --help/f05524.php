<?php
$x = 'gamma kilo alpha alpha gamma gamma juliet gamma alpha';
$x .= 'lima gamma alpha india';
$x .= 'juliet india foxtrot echo lima echo beta';
$x .= 'echo hotel hotel gamma foxtrot';
$x .= 'lima india juliet golf';
$x .= 'beta alpha golf foxtrot gamma echo juliet kilo foxtrot juliet beta delta';
$x .= 'echo golf india';
$x .= 'alpha india hotel kilo gamma lima lima';
$x .= 'golf kilo delta golf juliet alpha';
$x .= 'hotel india hotel golf';
$x .= 'lima alpha kilo foxtrot delta india delta india gamma foxtrot india';
$x .= 'echo echo golf foxtrot echo juliet golf';
echo strlen($x);
