<?php
$x = 'india alpha alpha hotel golf delta';
$x .= 'hotel foxtrot golf juliet kilo hotel beta lima india delta alpha';
$x .= 'foxtrot foxtrot golf lima hotel beta foxtrot juliet alpha beta juliet';
$x .= 'kilo beta juliet india lima foxtrot hotel delta juliet';
$x .= 'hotel hotel alpha delta beta juliet india juliet india beta echo lima';
$x .= 'foxtrot gamma lima alpha lima hotel delta';
$x .= 'lima hotel kilo lima beta india echo hotel echo foxtrot hotel';
$x .= 'delta gamma delta alpha kilo juliet alpha foxtrot foxtrot delta kilo india';
$x .= 'gamma hotel alpha alpha lima foxtrot alpha delta gamma beta';
$x .= 'foxtrot kilo hotel gamma';
$x .= 'juliet india juliet golf golf beta lima echo';
$x .= 'hotel delta hotel kilo foxtrot alpha india hotel lima';
echo strlen($x);
