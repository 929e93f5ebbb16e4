<?php
$x = 'lima delta golf alpha kilo echo echo';
$x .= 'lima lima echo lima kilo echo lima alpha kilo alpha';
$x .= 'beta foxtrot kilo kilo echo';
$x .= 'golf delta kilo juliet lima golf foxtrot delta delta';
$x .= 'gamma kilo foxtrot delta lima juliet';
$x .= 'lima juliet gamma golf delta hotel beta hotel';
$x .= 'india kilo lima juliet golf golf alpha golf india foxtrot juliet';
$x .= 'beta gamma lima kilo golf foxtrot';
$x .= 'india juliet beta beta juliet foxtrot delta gamma kilo delta';
$x .= 'golf delta gamma beta delta foxtrot lima beta';
$x .= 'beta hotel india echo juliet beta';
$x .= 'alpha golf kilo kilo golf echo golf';
$x .= 'india foxtrot foxtrot gamma kilo beta alpha foxtrot kilo alpha';
$x .= 'kilo juliet gamma echo delta lima kilo hotel';
echo strlen($x);
