<?php
$x = 'india india echo golf hotel echo';
$x .= 'golf hotel lima delta gamma alpha golf echo alpha';
$x .= 'kilo delta echo india foxtrot gamma juliet';
$x .= 'lima juliet alpha echo hotel india';
$x .= 'beta gamma foxtrot';
$x .= 'golf india foxtrot juliet alpha kilo kilo lima hotel foxtrot delta';
$x .= 'gamma delta golf delta foxtrot echo golf lima golf delta';
echo strlen($x);
