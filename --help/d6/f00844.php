<?php
$x = 'gamma gamma delta foxtrot delta foxtrot echo';
$x .= 'lima hotel kilo lima delta lima echo delta kilo';
$x .= 'alpha hotel kilo india delta foxtrot echo';
$x .= 'gamma lima golf lima gamma';
$x .= 'juliet hotel foxtrot gamma gamma kilo foxtrot india juliet';
$x .= 'india beta kilo kilo gamma echo juliet gamma';
echo strlen($x);
