<?php
$x = 'lima foxtrot lima';
$x .= 'foxtrot beta foxtrot delta golf juliet';
$x .= 'juliet lima kilo gamma delta hotel foxtrot golf';
$x .= 'lima golf india hotel alpha alpha lima';
$x .= 'delta juliet golf golf delta hotel india juliet kilo india delta india';
$x .= 'india india delta hotel';
$x .= 'lima golf beta hotel gamma india foxtrot echo';
$x .= 'lima lima gamma alpha hotel hotel kilo juliet lima lima';
$x .= 'india alpha kilo gamma kilo lima echo hotel alpha delta';
$x .= 'delta kilo delta juliet golf';
$x .= 'lima echo juliet beta india alpha gamma gamma kilo golf india';
echo strlen($x);
