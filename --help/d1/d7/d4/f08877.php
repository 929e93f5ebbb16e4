<?php
$x = 'beta lima echo echo hotel juliet beta hotel';
$x .= 'gamma golf beta alpha echo lima';
$x .= 'india alpha juliet echo juliet hotel';
$x .= 'delta juliet gamma india hotel';
$x .= 'hotel beta juliet delta';
$x .= 'lima delta beta echo gamma hotel gamma juliet';
$x .= 'juliet foxtrot juliet beta india foxtrot delta juliet lima';
$x .= 'foxtrot alpha kilo india foxtrot kilo india lima alpha';
$x .= 'foxtrot juliet foxtrot juliet golf delta kilo juliet alpha';
$x .= 'golf delta lima delta india gamma lima india golf gamma';
$x .= 'gamma alpha foxtrot beta';
$x .= 'foxtrot gamma alpha echo echo alpha india echo juliet kilo india';
$x .= 'juliet india golf';
$x .= 'echo kilo lima gamma';
$x .= 'foxtrot echo kilo hotel kilo golf india delta alpha';
$x .= 'delta beta lima echo echo alpha';
echo strlen($x);
