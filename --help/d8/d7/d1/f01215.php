<?php
$x = 'foxtrot india kilo gamma delta delta india foxtrot lima alpha kilo echo';
$x .= 'delta alpha echo gamma gamma gamma hotel foxtrot gamma';
$x .= 'gamma alpha beta kilo lima gamma alpha lima';
$x .= 'delta alpha lima juliet india alpha kilo kilo golf';
$x .= 'golf india kilo india kilo kilo';
$x .= 'golf hotel beta alpha hotel kilo delta';
$x .= 'foxtrot gamma foxtrot delta lima golf foxtrot india golf';
$x .= 'hotel hotel beta foxtrot juliet gamma echo lima hotel';
$x .= 'kilo lima foxtrot golf india hotel echo india echo';
$x .= 'lima juliet delta delta beta';
$x .= 'golf kilo echo foxtrot gamma kilo';
$x .= 'gamma golf gamma hotel juliet kilo india golf delta golf';
$x .= 'india delta alpha golf lima foxtrot echo gamma';
$x .= 'golf beta echo india';
echo strlen($x);
