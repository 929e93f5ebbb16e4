<?php
$x = 'alpha golf delta golf echo delta echo delta gamma india lima';
$x .= 'india beta juliet';
$x .= 'india lima foxtrot';
$x .= 'foxtrot hotel kilo golf delta lima gamma kilo beta india';
$x .= 'india lima gamma gamma foxtrot echo foxtrot juliet juliet foxtrot gamma beta';
$x .= 'echo foxtrot delta gamma alpha kilo gamma lima';
$x .= 'echo beta alpha gamma echo';
$x .= 'lima hotel lima golf gamma echo foxtrot beta delta';
$x .= 'foxtrot kilo lima';
$x .= 'alpha hotel juliet alpha india';
$x .= 'india echo juliet juliet echo lima lima';
$x .= 'beta india delta delta india alpha foxtrot delta echo delta';
$x .= 'hotel lima kilo kilo';
$x .= 'foxtrot gamma echo alpha echo foxtrot foxtrot foxtrot';
echo strlen($x);
