<?php
$x = 'juliet lima beta foxtrot';
$x .= 'kilo foxtrot hotel india lima';
$x .= 'gamma foxtrot kilo hotel india kilo beta echo lima juliet echo golf';
$x .= 'lima beta gamma india';
$x .= 'foxtrot delta foxtrot beta delta delta foxtrot india hotel hotel';
$x .= 'gamma kilo india foxtrot echo kilo echo golf alpha juliet foxtrot echo';
$x .= 'delta hotel kilo delta gamma beta golf india hotel';
$x .= 'foxtrot kilo juliet';
$x .= 'gamma alpha alpha';
$x .= 'lima delta hotel lima gamma juliet hotel hotel juliet delta alpha india';
$x .= 'echo foxtrot golf gamma kilo beta alpha';
$x .= 'delta delta kilo lima india';
$x .= 'beta echo india hotel beta gamma gamma beta lima hotel beta';
$x .= 'golf lima kilo beta';
$x .= 'golf golf alpha lima india hotel beta';
$x .= 'india kilo india gamma india foxtrot india india delta gamma';
$x .= 'golf gamma delta alpha india alpha delta delta beta gamma';
echo strlen($x);
