<?php
$x = 'india gamma foxtrot echo lima lima foxtrot juliet foxtrot juliet alpha echo';
$x .= 'india delta alpha echo golf alpha india gamma';
$x .= 'alpha hotel delta gamma india india delta delta india alpha kilo';
$x .= 'kilo gamma alpha foxtrot lima beta golf juliet';
$x .= 'foxtrot beta echo gamma india kilo echo alpha foxtrot gamma echo lima';
$x .= 'alpha echo juliet gamma kilo india echo golf lima foxtrot hotel beta';
$x .= 'kilo lima golf kilo juliet india echo alpha beta echo beta';
$x .= 'india foxtrot delta echo lima beta alpha echo gamma alpha gamma';
$x .= 'alpha beta lima foxtrot juliet echo india foxtrot golf';
$x .= 'delta hotel hotel beta alpha lima alpha';
$x .= 'gamma delta juliet beta hotel echo';
$x .= 'delta golf india delta hotel golf gamma lima';
$x .= 'kilo lima juliet';
$x .= 'alpha india beta golf alpha';
$x .= 'gamma kilo kilo';
$x .= 'kilo foxtrot gamma india juliet';
$x .= 'beta kilo gamma';
echo strlen($x);
