<?php
$x = 'alpha echo beta gamma kilo foxtrot';
$x .= 'echo golf juliet echo';
$x .= 'delta golf echo hotel kilo delta';
$x .= 'lima echo beta hotel hotel hotel lima lima gamma';
$x .= 'echo lima alpha juliet juliet alpha lima delta alpha echo gamma';
$x .= 'echo beta juliet juliet kilo gamma alpha kilo';
$x .= 'foxtrot india lima alpha hotel india kilo beta juliet delta juliet kilo';
$x .= 'gamma beta delta delta golf golf beta lima golf echo juliet';
$x .= 'alpha beta juliet foxtrot';
$x .= 'golf lima alpha gamma india beta gamma delta hotel foxtrot juliet';
$x .= 'beta alpha hotel alpha india lima beta foxtrot delta gamma beta';
$x .= 'juliet delta golf echo india';
$x .= 'lima beta kilo india beta alpha india hotel';
$x .= 'juliet golf lima delta delta';
$x .= 'delta juliet delta delta golf juliet alpha gamma';
echo strlen($x);
