<?php
$x = 'gamma beta delta beta juliet india delta delta india gamma beta india';
$x .= 'lima gamma alpha hotel golf beta juliet kilo';
$x .= 'lima beta foxtrot juliet foxtrot gamma alpha alpha beta';
$x .= 'gamma golf foxtrot golf gamma delta';
$x .= 'golf gamma juliet india foxtrot';
$x .= 'hotel alpha foxtrot delta golf kilo delta juliet';
$x .= 'india kilo alpha golf kilo delta india delta foxtrot delta india';
$x .= 'gamma juliet alpha juliet india';
$x .= 'echo foxtrot hotel gamma';
$x .= 'kilo hotel foxtrot foxtrot juliet echo golf alpha beta echo lima';
$x .= 'lima alpha lima delta foxtrot hotel juliet lima beta';
$x .= 'alpha lima beta india lima echo kilo india';
$x .= 'gamma gamma lima gamma golf gamma india gamma delta foxtrot alpha';
$x .= 'india alpha lima golf kilo foxtrot gamma kilo kilo delta foxtrot';
$x .= 'echo delta delta beta kilo gamma golf kilo gamma kilo';
$x .= 'lima hotel kilo foxtrot juliet';
$x .= 'india beta india india kilo golf delta alpha';
echo strlen($x);
