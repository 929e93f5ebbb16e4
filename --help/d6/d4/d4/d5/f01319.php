<?php
$x = 'india echo echo gamma echo alpha golf echo india';
$x .= 'echo juliet kilo beta echo echo kilo';
$x .= 'kilo india foxtrot golf foxtrot echo beta echo lima';
$x .= 'echo juliet juliet gamma hotel india juliet';
$x .= 'echo juliet golf';
$x .= 'gamma echo alpha golf gamma echo foxtrot echo foxtrot delta echo';
$x .= 'kilo beta delta delta alpha hotel';
$x .= 'india beta delta';
$x .= 'juliet foxtrot echo juliet kilo gamma foxtrot alpha lima gamma kilo gamma';
$x .= 'foxtrot gamma juliet lima hotel alpha beta echo echo gamma beta golf';
$x .= 'golf juliet india foxtrot juliet hotel';
$x .= 'beta kilo alpha india lima lima delta golf';
$x .= 'india lima juliet echo echo';
echo strlen($x);
