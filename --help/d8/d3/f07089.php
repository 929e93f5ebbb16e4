<?php
$x = 'delta foxtrot lima delta gamma echo foxtrot alpha delta india alpha';
$x .= 'lima beta hotel kilo echo echo golf';
$x .= 'lima india gamma echo kilo foxtrot foxtrot hotel beta india';
$x .= 'alpha foxtrot lima india delta echo kilo alpha juliet juliet';
$x .= 'alpha alpha echo delta lima delta juliet lima foxtrot';
$x .= 'golf delta echo';
$x .= 'golf kilo delta beta';
$x .= 'india juliet alpha echo foxtrot echo foxtrot hotel foxtrot gamma';
$x .= 'india india juliet foxtrot india kilo';
$x .= 'golf echo beta echo echo foxtrot';
$x .= 'india foxtrot kilo alpha alpha foxtrot juliet echo india delta';
$x .= 'hotel kilo foxtrot delta golf echo foxtrot juliet foxtrot echo';
$x .= 'india juliet foxtrot hotel alpha';
$x .= 'gamma foxtrot gamma beta echo hotel juliet gamma foxtrot';
$x .= 'beta india hotel india juliet beta echo foxtrot gamma echo juliet';
$x .= 'alpha india lima golf golf golf beta echo';
echo strlen($x);
