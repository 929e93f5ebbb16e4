<?php
$x = 'echo alpha delta golf echo echo delta';
$x .= 'hotel hotel beta golf gamma golf gamma hotel alpha lima juliet';
$x .= 'foxtrot echo juliet delta foxtrot alpha lima echo lima';
$x .= 'hotel india beta delta gamma india lima beta india gamma alpha';
$x .= 'delta delta golf lima lima foxtrot india beta juliet india';
$x .= 'golf juliet foxtrot gamma alpha foxtrot golf';
$x .= 'juliet delta echo gamma delta';
$x .= 'gamma kilo alpha delta echo hotel foxtrot gamma delta';
$x .= 'india echo india golf beta';
$x .= 'foxtrot alpha delta golf lima golf delta foxtrot foxtrot gamma india';
$x .= 'alpha foxtrot delta echo delta india beta juliet india juliet foxtrot foxtrot';
$x .= 'golf alpha alpha juliet hotel echo juliet beta juliet hotel';
$x .= 'golf lima gamma echo delta golf hotel india delta foxtrot golf foxtrot';
$x .= 'lima gamma echo delta kilo india kilo delta kilo';
$x .= 'foxtrot lima foxtrot foxtrot';
$x .= 'kilo foxtrot alpha';
echo strlen($x);
