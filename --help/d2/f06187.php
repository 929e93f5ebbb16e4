<?php
$x = 'lima foxtrot kilo kilo india alpha lima alpha kilo foxtrot juliet alpha';
$x .= 'beta golf kilo foxtrot gamma echo foxtrot juliet foxtrot kilo';
$x .= 'echo kilo gamma golf beta hotel alpha beta beta india';
$x .= 'foxtrot delta beta juliet beta juliet delta';
$x .= 'india delta kilo lima india gamma';
$x .= 'alpha delta gamma golf echo golf kilo lima echo golf gamma gamma';
$x .= 'beta gamma foxtrot india foxtrot kilo gamma';
$x .= 'delta gamma gamma foxtrot kilo';
$x .= 'foxtrot golf delta foxtrot hotel echo alpha beta beta india';
$x .= 'lima foxtrot beta beta india alpha kilo';
echo strlen($x);
