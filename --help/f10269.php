<?php
$x = 'echo lima gamma lima india kilo alpha';
$x .= 'beta hotel juliet';
$x .= 'gamma echo hotel foxtrot juliet india hotel juliet juliet';
$x .= 'india juliet gamma gamma delta kilo gamma lima alpha kilo';
$x .= 'gamma india india juliet echo lima';
$x .= 'echo hotel beta echo india juliet beta delta golf beta delta';
$x .= 'delta alpha hotel kilo india';
$x .= 'gamma hotel alpha juliet echo hotel juliet foxtrot echo lima';
$x .= 'juliet beta kilo gamma beta gamma hotel kilo';
echo strlen($x);
