<?php
$x = 'delta golf echo echo hotel alpha delta alpha';
$x .= 'delta echo foxtrot foxtrot foxtrot lima alpha';
$x .= 'juliet golf echo juliet india gamma kilo foxtrot juliet juliet';
$x .= 'alpha delta golf gamma juliet gamma echo';
$x .= 'foxtrot foxtrot gamma echo kilo gamma';
$x .= 'lima hotel hotel foxtrot lima echo kilo';
$x .= 'alpha echo lima kilo foxtrot india alpha lima echo india';
$x .= 'golf hotel lima lima';
$x .= 'delta golf alpha gamma kilo golf india';
$x .= 'lima foxtrot alpha golf delta kilo gamma beta';
$x .= 'delta hotel lima juliet echo alpha alpha india gamma india gamma';
echo strlen($x);
