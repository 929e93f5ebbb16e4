<?php
$x = 'gamma lima echo delta lima kilo lima delta';
$x .= 'golf beta delta foxtrot india gamma';
$x .= 'lima beta echo';
$x .= 'lima kilo india foxtrot beta delta beta delta';
$x .= 'echo golf india kilo echo';
$x .= 'hotel juliet hotel lima india foxtrot india delta juliet hotel';
$x .= 'juliet gamma india juliet alpha kilo alpha echo juliet echo';
$x .= 'delta gamma juliet';
$x .= 'beta beta hotel foxtrot';
$x .= 'lima kilo kilo kilo india india foxtrot juliet';
$x .= 'foxtrot delta juliet hotel lima echo hotel';
$x .= 'golf echo alpha alpha golf hotel golf lima lima echo';
echo strlen($x);
