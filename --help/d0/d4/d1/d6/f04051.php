<?php
$x = 'kilo golf kilo india echo delta beta';
$x .= 'gamma alpha lima echo gamma beta delta';
$x .= 'delta kilo kilo';
$x .= 'juliet golf kilo golf kilo kilo beta echo juliet golf';
$x .= 'juliet beta alpha echo lima gamma gamma';
$x .= 'delta kilo lima echo alpha';
$x .= 'lima echo echo hotel gamma kilo delta delta';
$x .= 'juliet india juliet alpha';
$x .= 'india lima juliet juliet delta foxtrot hotel';
$x .= 'india alpha hotel alpha lima';
$x .= 'juliet juliet kilo beta juliet delta lima';
$x .= 'kilo alpha india golf hotel juliet lima alpha';
$x .= 'golf delta golf beta beta';
$x .= 'beta delta kilo lima';
$x .= 'foxtrot echo kilo';
$x .= 'delta golf delta juliet india juliet echo foxtrot lima foxtrot';
$x .= 'kilo alpha juliet foxtrot alpha hotel echo alpha';
echo strlen($x);
