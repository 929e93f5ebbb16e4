<?php
$x = 'echo gamma echo india alpha foxtrot lima echo golf juliet';
$x .= 'echo alpha kilo kilo golf';
$x .= 'kilo hotel hotel kilo beta golf foxtrot echo beta lima golf';
$x .= 'lima india delta juliet gamma delta echo foxtrot gamma';
$x .= 'lima delta beta lima hotel';
$x .= 'india hotel golf golf foxtrot gamma juliet golf india golf lima lima';
$x .= 'juliet juliet india juliet echo golf gamma gamma';
$x .= 'golf golf alpha delta juliet india hotel kilo echo lima hotel echo';
$x .= 'beta delta golf lima';
$x .= 'foxtrot alpha india golf juliet hotel hotel';
$x .= 'beta alpha lima gamma gamma echo hotel alpha gamma kilo india';
$x .= 'hotel golf india golf';
$x .= 'delta alpha hotel beta alpha';
echo strlen($x);
