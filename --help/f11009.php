<?php
$x = 'gamma india beta beta beta';
$x .= 'delta foxtrot kilo foxtrot juliet foxtrot golf foxtrot lima alpha golf';
$x .= 'echo delta foxtrot delta';
$x .= 'echo echo gamma foxtrot alpha kilo golf gamma delta alpha hotel';
$x .= 'lima delta juliet delta gamma gamma';
$x .= 'foxtrot foxtrot alpha juliet';
$x .= 'delta gamma gamma alpha kilo golf golf';
$x .= 'hotel hotel kilo lima delta alpha hotel foxtrot lima delta india echo';
$x .= 'gamma juliet kilo lima echo foxtrot kilo';
$x .= 'delta alpha echo golf golf';
echo strlen($x);
