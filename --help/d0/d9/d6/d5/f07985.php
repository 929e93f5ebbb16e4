<?php
$x = 'alpha beta foxtrot lima echo echo';
$x .= 'hotel echo gamma';
$x .= 'lima golf india alpha alpha echo golf delta delta juliet golf delta';
$x .= 'echo foxtrot alpha delta india gamma lima delta echo';
$x .= 'gamma juliet india juliet foxtrot juliet golf juliet';
$x .= 'golf india beta hotel golf gamma alpha kilo alpha';
$x .= 'beta echo beta alpha hotel foxtrot';
$x .= 'lima juliet kilo golf kilo lima alpha lima kilo india echo delta';
$x .= 'hotel kilo india hotel india juliet golf echo alpha golf beta golf';
echo strlen($x);
