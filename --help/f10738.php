<?php
$x = 'foxtrot lima gamma gamma india';
$x .= 'foxtrot foxtrot kilo foxtrot';
$x .= 'foxtrot india hotel delta';
$x .= 'hotel beta echo golf delta alpha delta juliet kilo alpha kilo';
$x .= 'delta delta alpha hotel alpha foxtrot alpha kilo';
$x .= 'kilo india kilo hotel lima alpha hotel beta echo foxtrot juliet alpha';
$x .= 'india hotel india echo echo golf hotel';
$x .= 'golf golf lima lima hotel';
echo strlen($x);
