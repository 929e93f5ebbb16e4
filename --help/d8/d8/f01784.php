<?php
$x = 'foxtrot lima juliet delta';
$x .= 'india beta foxtrot gamma beta kilo lima juliet';
$x .= 'gamma echo beta hotel hotel';
$x .= 'foxtrot india gamma gamma golf delta lima';
$x .= 'delta lima gamma hotel delta delta gamma kilo foxtrot kilo';
$x .= 'echo alpha golf juliet delta foxtrot delta foxtrot';
$x .= 'foxtrot india kilo foxtrot gamma golf hotel hotel juliet beta';
$x .= 'gamma delta gamma beta golf hotel juliet';
$x .= 'beta echo echo india lima echo gamma hotel juliet';
$x .= 'echo echo golf delta lima';
$x .= 'gamma foxtrot golf';
$x .= 'lima juliet alpha lima india';
$x .= 'foxtrot echo hotel delta golf beta golf kilo kilo beta hotel echo';
$x .= 'kilo alpha lima golf alpha gamma echo';
$x .= 'kilo lima gamma beta alpha juliet hotel juliet hotel lima india';
$x .= 'kilo gamma india alpha gamma kilo';
$x .= 'golf hotel india';
echo strlen($x);
