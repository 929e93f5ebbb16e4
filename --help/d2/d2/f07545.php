<?php
$x = 'beta alpha golf kilo delta foxtrot juliet delta india';
$x .= 'kilo india kilo';
$x .= 'kilo gamma alpha juliet golf alpha';
$x .= 'echo beta juliet juliet juliet';
$x .= 'lima india echo india echo lima golf gamma juliet gamma gamma';
$x .= 'echo india gamma foxtrot india india golf';
$x .= 'lima gamma echo beta golf hotel beta juliet';
echo strlen($x);
