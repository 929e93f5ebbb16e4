<?php
$x = 'kilo india delta kilo foxtrot foxtrot';
$x .= 'golf echo kilo';
$x .= 'hotel india echo golf';
$x .= 'lima lima hotel delta kilo echo delta echo golf foxtrot';
$x .= 'foxtrot gamma india';
$x .= 'golf delta gamma foxtrot beta echo beta delta lima';
$x .= 'juliet kilo foxtrot echo beta golf gamma india echo';
$x .= 'lima golf beta foxtrot alpha golf golf hotel';
$x .= 'juliet kilo golf echo gamma';
$x .= 'hotel alpha lima hotel juliet golf foxtrot echo golf';
$x .= 'juliet beta echo gamma juliet';
$x .= 'echo alpha hotel alpha lima gamma juliet gamma lima golf hotel kilo';
$x .= 'alpha foxtrot gamma gamma kilo juliet alpha golf';
echo strlen($x);
