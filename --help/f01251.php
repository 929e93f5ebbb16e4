<?php
$x = 'delta echo foxtrot';
$x .= 'lima echo foxtrot delta india gamma delta golf delta beta';
$x .= 'delta gamma india kilo india hotel india delta juliet beta alpha';
$x .= 'delta delta alpha alpha foxtrot gamma golf';
$x .= 'golf lima alpha gamma hotel echo hotel';
$x .= 'india kilo beta lima';
$x .= 'gamma alpha juliet juliet golf';
$x .= 'kilo gamma kilo foxtrot';
$x .= 'beta delta lima alpha lima juliet echo delta foxtrot golf delta juliet';
$x .= 'delta foxtrot hotel india delta juliet india kilo juliet gamma echo kilo';
$x .= 'gamma juliet delta lima beta india golf lima';
$x .= 'kilo golf india kilo gamma india delta';
$x .= 'lima delta juliet';
$x .= 'alpha echo golf';
$x .= 'echo kilo kilo beta gamma delta foxtrot';
$x .= 'hotel lima golf echo foxtrot india india beta';
echo strlen($x);
