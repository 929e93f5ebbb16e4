<?php
$x = 'india gamma alpha beta echo hotel';
$x .= 'juliet beta india echo golf beta india juliet foxtrot foxtrot hotel';
$x .= 'delta delta kilo';
$x .= 'beta kilo juliet india lima alpha india golf gamma delta india';
$x .= 'beta echo hotel alpha delta delta kilo beta juliet foxtrot foxtrot';
$x .= 'alpha hotel gamma delta golf hotel echo beta lima india hotel delta';
$x .= 'delta foxtrot hotel lima echo india';
$x .= 'gamma delta lima echo kilo echo';
$x .= 'kilo echo kilo alpha hotel india golf beta echo';
$x .= 'golf beta beta foxtrot foxtrot';
$x .= 'lima echo hotel';
$x .= 'lima foxtrot delta alpha echo india delta';
$x .= 'hotel beta echo juliet delta lima india alpha kilo';
$x .= 'beta juliet juliet golf delta hotel echo golf foxtrot foxtrot gamma hotel';
$x .= 'gamma golf hotel delta';
$x .= 'hotel alpha lima lima gamma alpha foxtrot gamma lima golf alpha';
$x .= 'india delta beta alpha gamma foxtrot gamma gamma golf beta foxtrot golf';
echo strlen($x);
