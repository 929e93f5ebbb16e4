<?php
$x = 'hotel kilo delta gamma beta';
$x .= 'lima lima hotel juliet kilo delta echo delta india delta';
$x .= 'hotel gamma juliet';
$x .= 'gamma gamma india alpha lima';
$x .= 'kilo gamma hotel delta golf delta juliet echo india gamma';
$x .= 'gamma foxtrot echo';
$x .= 'juliet hotel beta golf golf';
$x .= 'lima kilo gamma juliet delta delta';
$x .= 'delta lima golf';
$x .= 'foxtrot gamma beta';
$x .= 'beta echo echo';
$x .= 'foxtrot india juliet golf alpha foxtrot foxtrot alpha beta delta';
$x .= 'lima beta lima';
$x .= 'kilo lima foxtrot beta golf foxtrot alpha juliet delta golf alpha';
echo strlen($x);
