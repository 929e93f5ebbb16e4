<?php
$x = 'gamma gamma echo beta juliet';
$x .= 'juliet juliet india india hotel gamma';
$x .= 'hotel kilo lima gamma kilo hotel';
$x .= 'golf beta kilo golf golf lima echo echo beta';
$x .= 'india juliet india';
$x .= 'echo india hotel delta juliet';
$x .= 'beta india beta juliet hotel foxtrot hotel beta delta';
$x .= 'lima golf delta foxtrot delta foxtrot echo golf lima gamma';
$x .= 'lima alpha gamma kilo india echo juliet kilo beta lima';
$x .= 'foxtrot alpha kilo gamma foxtrot delta golf foxtrot foxtrot kilo';
echo strlen($x);
