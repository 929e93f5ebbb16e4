<?php
$x = 'alpha gamma delta lima gamma beta gamma india lima echo';
$x .= 'echo delta beta alpha gamma golf';
$x .= 'delta lima india kilo';
$x .= 'hotel kilo india golf beta foxtrot india beta echo delta golf';
$x .= 'lima delta golf echo india india gamma lima lima hotel foxtrot india';
$x .= 'foxtrot lima echo';
$x .= 'india gamma kilo hotel golf gamma';
$x .= 'foxtrot alpha kilo alpha alpha alpha india foxtrot echo hotel';
$x .= 'golf golf gamma gamma gamma alpha';
$x .= 'kilo juliet alpha delta lima gamma';
$x .= 'kilo gamma gamma kilo lima golf lima delta kilo echo';
$x .= 'gamma echo alpha gamma';
$x .= 'beta gamma alpha gamma gamma delta india';
$x .= 'echo india echo juliet delta delta kilo';
$x .= 'lima echo foxtrot kilo lima juliet hotel echo golf';
$x .= 'beta india beta';
$x .= 'golf kilo beta gamma echo india delta gamma';
echo strlen($x);
