<?php
$x = 'beta beta golf golf beta alpha beta';
$x .= 'kilo lima gamma india delta golf';
$x .= 'india alpha beta hotel beta beta alpha beta alpha';
$x .= 'foxtrot kilo beta kilo hotel juliet beta beta hotel beta';
$x .= 'kilo juliet hotel hotel echo echo';
$x .= 'kilo juliet delta';
$x .= 'beta lima hotel delta';
$x .= 'hotel kilo golf hotel gamma echo beta juliet gamma kilo hotel';
$x .= 'echo gamma hotel beta kilo india lima hotel lima echo beta';
$x .= 'foxtrot india foxtrot echo lima golf india hotel';
$x .= 'delta juliet golf golf india lima';
$x .= 'hotel india gamma juliet kilo golf juliet';
$x .= 'delta kilo delta juliet';
$x .= 'alpha india alpha kilo kilo beta alpha india golf';
$x .= 'golf echo hotel kilo echo foxtrot delta delta alpha india';
$x .= 'echo lima beta alpha';
echo strlen($x);
