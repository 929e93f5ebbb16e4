<?php
$x = 'lima hotel india echo kilo hotel golf golf alpha kilo delta delta';
$x .= 'gamma hotel juliet hotel golf juliet delta juliet lima gamma india';
$x .= 'juliet golf beta hotel india';
$x .= 'foxtrot lima echo kilo kilo delta kilo';
$x .= 'hotel india lima hotel echo kilo india gamma';
$x .= 'kilo delta golf golf lima kilo lima alpha';
$x .= 'hotel kilo foxtrot';
$x .= 'delta echo delta lima';
$x .= 'india kilo alpha india juliet alpha';
$x .= 'beta gamma juliet india beta';
$x .= 'delta hotel echo foxtrot gamma india lima delta beta juliet juliet lima';
$x .= 'lima foxtrot echo';
$x .= 'foxtrot alpha beta juliet golf gamma hotel beta';
$x .= 'echo juliet gamma';
echo strlen($x);
