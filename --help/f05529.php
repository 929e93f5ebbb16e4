<?php
$x = 'beta golf india india delta';
$x .= 'alpha gamma hotel lima lima delta alpha juliet lima echo gamma juliet';
$x .= 'echo juliet hotel gamma gamma';
$x .= 'juliet alpha hotel beta hotel alpha lima golf gamma echo kilo echo';
$x .= 'juliet alpha hotel echo india india golf india';
$x .= 'juliet golf kilo india foxtrot india juliet foxtrot kilo beta';
$x .= 'lima delta echo';
$x .= 'hotel beta gamma india hotel foxtrot india';
$x .= 'gamma india gamma delta alpha delta';
$x .= 'delta echo foxtrot alpha golf hotel foxtrot lima';
$x .= 'echo foxtrot beta beta';
$x .= 'foxtrot delta gamma kilo foxtrot gamma gamma alpha kilo alpha delta golf';
$x .= 'gamma foxtrot juliet alpha hotel echo hotel golf hotel';
$x .= 'echo beta gamma hotel';
$x .= 'foxtrot foxtrot kilo echo gamma';
echo strlen($x);
