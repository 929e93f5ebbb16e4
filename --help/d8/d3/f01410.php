<?php
$x = 'india hotel beta india gamma golf juliet beta golf lima';
$x .= 'kilo alpha golf hotel beta foxtrot lima delta delta';
$x .= 'golf india foxtrot lima';
$x .= 'hotel alpha kilo foxtrot lima alpha juliet';
$x .= 'beta echo delta foxtrot beta india delta golf hotel lima kilo';
$x .= 'juliet delta lima delta hotel lima foxtrot echo echo foxtrot';
$x .= 'foxtrot foxtrot beta lima alpha alpha';
$x .= 'lima beta beta kilo india delta golf gamma beta lima alpha hotel';
$x .= 'india hotel beta alpha juliet golf delta delta beta india juliet beta';
$x .= 'gamma juliet lima delta beta beta gamma delta gamma gamma';
$x .= 'hotel delta india alpha beta lima kilo juliet foxtrot juliet';
echo strlen($x);
