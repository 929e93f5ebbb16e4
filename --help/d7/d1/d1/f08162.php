<?php
$x = 'foxtrot echo alpha india delta';
$x .= 'lima beta echo echo india hotel delta foxtrot delta hotel lima';
$x .= 'kilo juliet gamma gamma lima beta juliet india echo';
$x .= 'delta foxtrot alpha echo';
$x .= 'beta echo golf golf hotel hotel echo foxtrot beta foxtrot delta';
$x .= 'lima india echo lima juliet kilo foxtrot alpha juliet';
$x .= 'lima gamma beta lima india gamma golf';
$x .= 'delta juliet foxtrot hotel';
$x .= 'echo lima echo juliet hotel foxtrot kilo beta foxtrot gamma alpha golf';
$x .= 'delta lima juliet';
$x .= 'lima echo gamma delta golf delta kilo beta golf juliet india alpha';
$x .= 'hotel beta hotel';
$x .= 'kilo kilo gamma foxtrot echo';
$x .= 'lima kilo golf juliet gamma';
$x .= 'beta beta beta kilo hotel foxtrot beta beta juliet alpha golf golf';
$x .= 'alpha foxtrot alpha beta echo india';
echo strlen($x);
