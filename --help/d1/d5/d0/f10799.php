<?php
$x = 'foxtrot golf echo india hotel foxtrot delta alpha';
$x .= 'beta beta foxtrot beta hotel alpha india lima echo';
$x .= 'gamma juliet golf hotel hotel';
$x .= 'alpha juliet delta beta echo foxtrot';
$x .= 'kilo india foxtrot echo echo hotel kilo echo juliet';
$x .= 'lima juliet india kilo foxtrot alpha lima india delta alpha golf';
$x .= 'alpha gamma golf lima delta golf echo kilo hotel india hotel';
$x .= 'india juliet india hotel golf india beta beta alpha';
$x .= 'delta echo echo';
$x .= 'india alpha juliet';
$x .= 'gamma kilo gamma gamma';
$x .= 'foxtrot gamma golf hotel juliet alpha';
$x .= 'foxtrot beta alpha echo lima kilo kilo';
echo strlen($x);
