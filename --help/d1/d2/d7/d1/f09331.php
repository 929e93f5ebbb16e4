<?php
$x = 'alpha juliet hotel foxtrot kilo india';
$x .= 'kilo echo golf';
$x .= 'echo juliet foxtrot hotel kilo';
$x .= 'foxtrot echo alpha juliet kilo';
$x .= 'hotel echo india alpha foxtrot hotel gamma golf foxtrot';
$x .= 'beta hotel foxtrot lima delta delta gamma lima hotel alpha kilo';
$x .= 'foxtrot delta alpha foxtrot echo';
$x .= 'delta alpha kilo beta lima kilo gamma juliet echo beta';
$x .= 'lima echo golf lima golf hotel foxtrot golf';
echo strlen($x);
