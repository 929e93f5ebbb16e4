<?php
$x = 'beta hotel hotel beta lima lima gamma';
$x .= 'lima alpha juliet lima';
$x .= 'delta golf golf india juliet alpha hotel echo india';
$x .= 'india gamma delta gamma echo delta hotel';
$x .= 'delta lima india india';
$x .= 'hotel gamma golf';
$x .= 'beta foxtrot gamma echo juliet';
$x .= 'lima golf india lima juliet golf echo india';
$x .= 'foxtrot india lima india gamma kilo juliet foxtrot beta';
$x .= 'juliet india gamma gamma echo india lima echo hotel juliet';
$x .= 'alpha foxtrot alpha lima golf juliet foxtrot lima';
$x .= 'echo india hotel india kilo india echo india';
$x .= 'lima foxtrot delta hotel kilo lima india';
$x .= 'hotel foxtrot alpha lima golf delta lima golf foxtrot alpha juliet foxtrot';
$x .= 'lima lima foxtrot juliet juliet juliet alpha kilo lima';
echo strlen($x);
