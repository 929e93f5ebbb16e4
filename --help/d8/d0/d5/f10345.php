<?php
$x = 'alpha beta gamma juliet delta echo delta alpha';
$x .= 'hotel india lima';
$x .= 'beta gamma kilo gamma golf india';
$x .= 'gamma lima kilo';
$x .= 'juliet echo hotel juliet gamma foxtrot';
$x .= 'delta hotel hotel alpha kilo foxtrot hotel foxtrot hotel';
$x .= 'alpha alpha lima lima hotel';
$x .= 'hotel gamma beta beta kilo golf golf lima echo juliet';
$x .= 'lima hotel delta foxtrot foxtrot juliet foxtrot echo lima kilo foxtrot lima';
$x .= 'lima delta foxtrot gamma gamma beta echo golf india hotel foxtrot';
echo strlen($x);
