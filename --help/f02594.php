<?php
$x = 'lima golf alpha juliet hotel';
$x .= 'gamma hotel kilo alpha juliet hotel beta gamma india';
$x .= 'echo beta alpha foxtrot india india golf lima alpha india kilo';
$x .= 'kilo golf alpha juliet lima';
$x .= 'lima gamma echo hotel echo india golf alpha';
$x .= 'echo juliet juliet golf india juliet delta hotel india hotel';
$x .= 'juliet kilo lima delta kilo gamma foxtrot foxtrot';
$x .= 'lima kilo beta';
$x .= 'delta gamma foxtrot gamma kilo';
echo strlen($x);
