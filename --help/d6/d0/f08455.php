<?php
$x = 'gamma beta gamma hotel lima beta golf beta';
$x .= 'delta alpha delta golf golf gamma delta echo gamma foxtrot alpha delta';
$x .= 'india kilo india lima echo beta delta kilo echo delta foxtrot';
$x .= 'juliet echo juliet alpha kilo hotel foxtrot juliet hotel kilo';
$x .= 'beta lima foxtrot hotel lima lima echo juliet golf hotel hotel';
$x .= 'beta foxtrot echo kilo alpha alpha delta';
$x .= 'india beta kilo';
$x .= 'lima kilo india foxtrot delta gamma kilo alpha';
$x .= 'india gamma india';
$x .= 'foxtrot lima echo beta gamma alpha india lima';
$x .= 'hotel echo golf echo india delta alpha alpha lima';
$x .= 'alpha delta foxtrot delta gamma beta delta';
echo strlen($x);
