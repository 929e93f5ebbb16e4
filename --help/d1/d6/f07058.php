<?php
$x = 'juliet gamma alpha kilo';
$x .= 'juliet gamma hotel beta';
$x .= 'hotel gamma hotel echo juliet foxtrot echo lima';
$x .= 'foxtrot foxtrot lima delta foxtrot juliet kilo delta golf echo';
$x .= 'lima gamma foxtrot alpha';
$x .= 'lima echo golf delta gamma golf echo hotel alpha lima';
$x .= 'kilo kilo india lima hotel alpha echo foxtrot juliet gamma hotel';
$x .= 'juliet alpha india hotel alpha';
$x .= 'gamma echo hotel foxtrot';
$x .= 'juliet echo hotel lima beta';
$x .= 'beta delta alpha foxtrot juliet lima delta';
$x .= 'kilo gamma kilo';
$x .= 'delta kilo alpha gamma golf lima kilo';
echo strlen($x);
