<?php
$x = 'delta foxtrot foxtrot';
$x .= 'lima juliet kilo gamma beta juliet hotel';
$x .= 'lima hotel echo kilo gamma india hotel';
$x .= 'echo alpha kilo echo lima';
$x .= 'golf india golf foxtrot foxtrot echo golf gamma';
$x .= 'juliet alpha juliet gamma';
$x .= 'juliet alpha juliet beta india india kilo echo lima golf';
$x .= 'gamma gamma hotel';
echo strlen($x);
