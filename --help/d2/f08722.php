<?php
$x = 'gamma delta juliet foxtrot india delta india hotel lima hotel foxtrot gamma';
$x .= 'lima kilo echo india alpha kilo hotel lima echo delta delta beta';
$x .= 'golf delta india juliet hotel kilo hotel';
$x .= 'foxtrot lima delta gamma hotel golf lima beta alpha echo';
$x .= 'hotel golf india gamma echo golf lima juliet delta';
$x .= 'juliet kilo lima';
echo strlen($x);
