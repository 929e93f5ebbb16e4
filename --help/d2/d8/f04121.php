<?php
$x = 'lima gamma echo delta echo delta echo';
$x .= 'juliet foxtrot lima hotel india gamma kilo foxtrot lima alpha kilo kilo';
$x .= 'foxtrot golf juliet kilo hotel lima echo golf delta hotel golf alpha';
$x .= 'lima golf delta';
$x .= 'beta foxtrot india lima hotel juliet foxtrot delta delta lima golf';
$x .= 'gamma juliet hotel gamma golf golf gamma foxtrot lima alpha alpha';
$x .= 'juliet beta echo india juliet';
$x .= 'juliet delta delta lima echo golf india';
$x .= 'foxtrot gamma alpha golf foxtrot';
$x .= 'juliet beta kilo echo golf delta gamma';
echo strlen($x);
