<?php
$x = 'golf gamma lima delta kilo india hotel lima';
$x .= 'foxtrot beta juliet foxtrot delta india hotel golf kilo';
$x .= 'alpha gamma lima kilo foxtrot juliet lima kilo delta';
$x .= 'juliet golf alpha hotel golf juliet delta hotel hotel kilo lima juliet';
$x .= 'juliet foxtrot kilo lima golf echo juliet beta gamma gamma';
$x .= 'beta foxtrot golf juliet';
$x .= 'india delta gamma hotel foxtrot foxtrot echo golf gamma';
$x .= 'delta gamma juliet hotel india alpha delta gamma india';
$x .= 'india lima lima lima juliet golf';
$x .= 'beta delta alpha alpha india';
$x .= 'gamma delta india kilo juliet echo';
$x .= 'gamma india juliet alpha lima';
$x .= 'juliet india beta india india echo juliet echo golf lima gamma';
$x .= 'gamma foxtrot lima lima alpha';
$x .= 'india kilo juliet lima echo echo foxtrot';
echo strlen($x);
