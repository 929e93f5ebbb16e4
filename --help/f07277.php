<?php
$x = 'alpha alpha india juliet gamma hotel hotel delta';
$x .= 'beta hotel echo kilo hotel delta delta echo juliet';
$x .= 'delta alpha juliet alpha kilo lima gamma kilo gamma';
$x .= 'gamma lima echo lima beta juliet gamma echo';
$x .= 'gamma india golf alpha hotel';
$x .= 'golf kilo gamma delta beta';
$x .= 'delta foxtrot lima golf hotel echo golf delta gamma foxtrot beta';
$x .= 'delta beta golf india beta delta foxtrot gamma foxtrot';
$x .= 'golf kilo foxtrot india india';
$x .= 'golf alpha hotel lima';
$x .= 'delta delta juliet juliet hotel beta echo hotel alpha hotel golf';
$x .= 'golf india kilo lima india gamma kilo golf gamma echo juliet delta';
echo strlen($x);
