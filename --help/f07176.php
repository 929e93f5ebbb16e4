<?php
$x = 'beta hotel golf';
$x .= 'india juliet foxtrot echo lima beta beta foxtrot gamma lima juliet lima';
$x .= 'foxtrot foxtrot gamma delta kilo india kilo alpha alpha india';
$x .= 'kilo beta juliet kilo kilo gamma beta delta';
$x .= 'beta gamma delta foxtrot';
$x .= 'beta beta lima beta golf gamma india delta lima golf gamma juliet';
$x .= 'beta foxtrot hotel alpha juliet echo alpha hotel juliet delta alpha';
$x .= 'lima hotel echo delta beta alpha alpha juliet golf india';
$x .= 'kilo india india india beta alpha juliet alpha';
$x .= 'golf beta india delta echo foxtrot golf delta beta delta';
$x .= 'delta juliet hotel echo gamma india delta india delta lima';
echo strlen($x);
