<?php
$x = 'juliet lima alpha alpha';
$x .= 'kilo alpha alpha echo delta foxtrot foxtrot delta';
$x .= 'foxtrot alpha delta delta juliet foxtrot';
$x .= 'juliet alpha golf juliet hotel hotel kilo india delta golf';
$x .= 'hotel alpha juliet';
$x .= 'india lima india';
$x .= 'lima india foxtrot golf kilo';
$x .= 'india golf kilo delta';
$x .= 'alpha echo foxtrot echo beta gamma juliet hotel beta alpha foxtrot kilo';
$x .= 'foxtrot delta gamma alpha delta echo foxtrot';
$x .= 'alpha kilo kilo lima delta lima echo kilo alpha juliet india lima';
$x .= 'lima foxtrot hotel echo india foxtrot alpha lima foxtrot';
$x .= 'golf echo golf india hotel alpha echo juliet lima';
echo strlen($x);
