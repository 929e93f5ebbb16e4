<?php
$x = 'kilo kilo golf golf foxtrot';
$x .= 'gamma india lima kilo juliet foxtrot';
$x .= 'alpha kilo kilo foxtrot juliet juliet beta hotel india kilo india';
$x .= 'beta juliet alpha juliet juliet india hotel kilo beta beta alpha india';
$x .= 'echo beta lima golf beta lima kilo hotel echo echo foxtrot';
$x .= 'golf delta golf hotel juliet juliet beta kilo';
$x .= 'echo kilo kilo delta foxtrot alpha alpha beta beta';
$x .= 'foxtrot india gamma lima echo foxtrot kilo juliet beta india lima';
$x .= 'delta gamma lima echo lima';
$x .= 'india delta foxtrot delta india alpha';
echo strlen($x);
