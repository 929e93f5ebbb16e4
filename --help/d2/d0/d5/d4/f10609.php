<?php
$x = 'lima juliet india lima foxtrot beta gamma gamma';
$x .= 'beta india gamma hotel juliet';
$x .= 'india kilo golf beta echo';
$x .= 'beta kilo foxtrot golf juliet india delta india hotel juliet';
$x .= 'gamma juliet echo foxtrot echo kilo alpha lima kilo juliet golf';
$x .= 'gamma delta golf';
$x .= 'lima golf gamma juliet foxtrot delta';
echo strlen($x);
