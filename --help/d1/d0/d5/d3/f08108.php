<?php
$x = 'juliet foxtrot foxtrot gamma gamma beta juliet gamma echo lima';
$x .= 'golf juliet india lima hotel';
$x .= 'beta echo foxtrot kilo alpha';
$x .= 'lima lima golf';
$x .= 'gamma kilo india india echo echo beta echo';
$x .= 'india kilo india india hotel';
$x .= 'delta echo delta golf india golf hotel beta';
$x .= 'lima alpha juliet juliet hotel echo kilo alpha delta';
$x .= 'gamma alpha foxtrot';
$x .= 'kilo alpha gamma hotel';
echo strlen($x);
