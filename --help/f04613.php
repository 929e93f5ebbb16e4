<?php
$x = 'echo foxtrot kilo india kilo beta foxtrot gamma';
$x .= 'juliet golf gamma echo foxtrot gamma delta juliet';
$x .= 'beta india echo kilo juliet echo echo juliet gamma india beta';
$x .= 'gamma india beta delta alpha echo kilo lima golf gamma delta foxtrot';
$x .= 'lima echo india golf india echo hotel hotel gamma delta';
$x .= 'golf lima india juliet delta golf alpha';
$x .= 'delta lima kilo beta gamma delta gamma foxtrot';
echo strlen($x);
