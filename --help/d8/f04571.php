<?php
$x = 'india echo india kilo echo kilo beta';
$x .= 'alpha gamma delta delta gamma gamma lima juliet alpha kilo delta';
$x .= 'india alpha echo lima beta lima juliet hotel';
$x .= 'hotel foxtrot lima kilo juliet delta hotel india foxtrot kilo delta foxtrot';
$x .= 'delta foxtrot alpha lima echo gamma';
$x .= 'beta foxtrot echo lima';
$x .= 'delta lima kilo gamma golf kilo delta kilo alpha';
$x .= 'alpha lima hotel lima beta delta';
$x .= 'alpha lima lima golf kilo echo foxtrot alpha kilo india';
$x .= 'gamma juliet lima kilo';
$x .= 'gamma alpha juliet';
$x .= 'delta beta kilo lima juliet echo delta';
$x .= 'lima alpha gamma india alpha beta foxtrot golf lima hotel alpha';
$x .= 'delta alpha kilo delta kilo india echo';
$x .= 'foxtrot gamma beta india golf gamma';
$x .= 'echo kilo lima';
echo strlen($x);
