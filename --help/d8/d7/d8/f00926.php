<?php
$x = 'lima delta golf gamma gamma hotel';
$x .= 'alpha kilo lima lima alpha india golf beta juliet lima echo hotel';
$x .= 'hotel golf lima echo golf beta delta gamma';
$x .= 'hotel golf foxtrot foxtrot delta golf india';
$x .= 'echo juliet kilo delta';
echo strlen($x);
