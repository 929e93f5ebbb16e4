<?php
$x = 'delta beta alpha foxtrot gamma hotel';
$x .= 'lima delta echo';
$x .= 'alpha gamma juliet lima';
$x .= 'lima juliet delta juliet delta alpha lima alpha';
$x .= 'gamma juliet alpha beta juliet beta foxtrot echo gamma';
$x .= 'gamma juliet echo foxtrot delta beta beta juliet beta';
$x .= 'gamma gamma india';
$x .= 'golf gamma lima beta delta hotel alpha delta';
$x .= 'lima beta beta hotel gamma alpha lima echo foxtrot echo';
$x .= 'juliet foxtrot gamma lima gamma juliet lima kilo';
$x .= 'kilo golf india gamma gamma echo delta';
$x .= 'juliet delta golf gamma';
echo strlen($x);
