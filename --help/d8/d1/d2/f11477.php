<?php
$x = 'hotel india beta beta gamma lima';
$x .= 'gamma foxtrot gamma';
$x .= 'india gamma hotel hotel juliet golf juliet india echo delta';
$x .= 'gamma india delta';
$x .= 'foxtrot juliet foxtrot gamma foxtrot alpha hotel hotel';
$x .= 'gamma echo hotel lima echo delta hotel kilo juliet';
$x .= 'alpha kilo kilo gamma juliet lima';
$x .= 'delta juliet delta beta hotel kilo india foxtrot alpha gamma echo lima';
$x .= 'beta india hotel kilo golf india';
$x .= 'delta kilo foxtrot alpha hotel lima india';
$x .= 'hotel lima kilo kilo juliet beta delta beta echo lima beta';
$x .= 'delta hotel lima delta';
$x .= 'gamma golf hotel juliet kilo gamma golf lima';
echo strlen($x);
