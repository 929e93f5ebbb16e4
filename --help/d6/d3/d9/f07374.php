<?php
$x = 'delta hotel kilo india beta kilo';
$x .= 'juliet india kilo india india gamma hotel hotel';
$x .= 'gamma juliet beta hotel';
$x .= 'kilo gamma echo foxtrot golf foxtrot lima lima alpha golf';
$x .= 'gamma foxtrot foxtrot lima gamma hotel';
$x .= 'lima juliet hotel delta delta golf alpha juliet';
$x .= 'alpha delta gamma hotel india india golf juliet kilo gamma foxtrot india';
$x .= 'beta juliet kilo lima india juliet hotel';
$x .= 'gamma kilo echo golf echo hotel delta delta alpha alpha';
$x .= 'lima echo golf delta gamma hotel beta foxtrot gamma lima';
$x .= 'gamma juliet kilo';
$x .= 'hotel foxtrot kilo';
$x .= 'lima lima echo';
$x .= 'juliet alpha lima juliet';
echo strlen($x);
