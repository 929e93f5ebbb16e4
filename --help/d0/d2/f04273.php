<?php
$x = 'kilo foxtrot juliet alpha foxtrot';
$x .= 'lima echo juliet juliet kilo golf gamma golf golf beta hotel';
$x .= 'gamma alpha kilo hotel gamma delta alpha';
$x .= 'echo beta lima lima echo hotel hotel gamma india india echo';
$x .= 'gamma foxtrot foxtrot juliet india foxtrot echo';
$x .= 'lima delta golf delta kilo echo gamma lima juliet echo kilo india';
$x .= 'echo echo india india echo lima gamma echo beta';
$x .= 'delta delta foxtrot foxtrot lima beta india juliet';
$x .= 'kilo delta kilo beta india echo kilo';
$x .= 'kilo kilo beta kilo';
$x .= 'golf lima delta gamma alpha beta delta echo juliet delta alpha';
$x .= 'lima alpha juliet hotel alpha delta golf kilo kilo delta foxtrot';
$x .= 'beta beta echo';
$x .= 'juliet beta delta';
$x .= 'kilo hotel foxtrot';
$x .= 'lima gamma lima alpha foxtrot';
$x .= 'beta juliet kilo golf india beta';
echo strlen($x);
