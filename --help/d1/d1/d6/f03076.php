<?php
$x = 'juliet echo lima gamma juliet';
$x .= 'lima alpha lima gamma beta beta echo alpha kilo echo delta';
$x .= 'lima hotel golf hotel';
$x .= 'alpha hotel delta india india kilo golf hotel';
$x .= 'hotel juliet gamma delta delta india golf golf';
$x .= 'lima kilo foxtrot gamma delta alpha lima';
$x .= 'gamma juliet beta india golf delta india';
$x .= 'golf lima alpha lima india beta delta foxtrot beta foxtrot';
$x .= 'gamma delta foxtrot golf lima echo hotel hotel juliet';
$x .= 'hotel kilo india lima lima kilo';
$x .= 'delta lima golf beta';
$x .= 'foxtrot delta gamma golf foxtrot gamma beta';
$x .= 'foxtrot alpha echo hotel foxtrot';
$x .= 'foxtrot kilo kilo hotel foxtrot beta lima india golf hotel';
$x .= 'foxtrot delta juliet alpha juliet gamma gamma golf beta india juliet';
$x .= 'juliet juliet lima india kilo india lima alpha lima';
echo strlen($x);
