<?php
$x = 'echo beta lima delta delta india beta alpha juliet';
$x .= 'india delta delta golf foxtrot gamma kilo echo delta beta echo';
$x .= 'alpha lima beta gamma beta lima echo alpha';
$x .= 'lima delta hotel';
$x .= 'beta beta juliet india juliet golf';
$x .= 'lima kilo golf';
$x .= 'lima golf golf echo india foxtrot echo golf lima kilo';
$x .= 'juliet hotel lima juliet beta hotel hotel hotel echo lima lima kilo';
$x .= 'delta golf gamma lima';
$x .= 'golf juliet alpha';
$x .= 'lima alpha delta gamma gamma';
$x .= 'alpha golf alpha gamma india india juliet alpha delta delta';
$x .= 'lima hotel lima beta alpha';
$x .= 'gamma hotel alpha india kilo lima';
echo strlen($x);
