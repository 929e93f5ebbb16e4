<?php
$x = 'alpha india india lima beta beta juliet alpha kilo golf delta beta';
$x .= 'foxtrot foxtrot echo gamma delta golf kilo lima delta foxtrot hotel india';
$x .= 'india lima alpha golf lima';
$x .= 'gamma gamma gamma kilo gamma lima golf golf india';
$x .= 'kilo beta india juliet gamma foxtrot';
$x .= 'alpha hotel echo juliet gamma golf lima beta juliet lima gamma';
$x .= 'delta kilo golf';
$x .= 'juliet juliet hotel juliet golf alpha echo lima';
$x .= 'gamma delta lima juliet echo gamma india';
$x .= 'juliet echo india delta beta beta hotel alpha golf lima delta india';
echo strlen($x);
