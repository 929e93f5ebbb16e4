<?php
$x = 'beta golf echo alpha juliet hotel';
$x .= 'hotel beta beta delta';
$x .= 'delta lima india lima gamma';
$x .= 'kilo gamma juliet foxtrot golf beta juliet delta alpha lima';
$x .= 'alpha alpha beta hotel';
$x .= 'echo lima alpha echo india alpha echo beta foxtrot hotel beta';
$x .= 'gamma alpha hotel india hotel';
$x .= 'gamma hotel alpha foxtrot juliet';
$x .= 'india alpha kilo juliet';
$x .= 'alpha delta golf lima juliet india echo golf juliet echo delta';
$x .= 'delta beta foxtrot foxtrot india foxtrot delta';
$x .= 'hotel beta india delta';
$x .= 'kilo beta golf gamma beta delta foxtrot echo foxtrot foxtrot hotel';
$x .= 'hotel delta echo juliet golf alpha';
$x .= 'beta gamma hotel beta alpha alpha lima india';
echo strlen($x);
