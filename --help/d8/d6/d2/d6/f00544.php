<?php
$x = 'beta gamma golf india lima gamma foxtrot foxtrot delta golf';
$x .= 'hotel india golf juliet foxtrot';
$x .= 'foxtrot hotel lima echo lima echo juliet india echo hotel foxtrot kilo';
$x .= 'echo delta gamma india alpha india alpha alpha';
$x .= 'echo lima kilo hotel beta echo lima';
$x .= 'juliet kilo alpha delta juliet kilo kilo alpha beta india';
$x .= 'india gamma kilo kilo lima delta echo beta alpha beta foxtrot foxtrot';
$x .= 'kilo golf juliet';
$x .= 'lima gamma hotel alpha juliet';
$x .= 'kilo kilo beta alpha delta alpha';
$x .= 'hotel lima juliet hotel beta india beta india';
$x .= 'hotel india delta gamma beta';
$x .= 'alpha hotel india gamma alpha foxtrot echo juliet alpha india';
$x .= 'india lima golf beta hotel echo alpha kilo beta';
echo strlen($x);
