<?php
$x = 'kilo echo lima alpha juliet alpha lima beta gamma hotel';
$x .= 'india juliet alpha echo foxtrot golf golf golf foxtrot';
$x .= 'golf hotel juliet india echo india alpha';
$x .= 'echo kilo echo';
$x .= 'kilo delta lima alpha gamma alpha hotel gamma';
$x .= 'golf beta echo gamma foxtrot alpha foxtrot lima';
$x .= 'delta hotel lima echo hotel lima kilo juliet lima gamma';
$x .= 'golf foxtrot gamma golf kilo beta delta kilo india hotel';
$x .= 'lima delta foxtrot';
$x .= 'gamma beta india beta juliet gamma';
$x .= 'lima delta hotel hotel alpha beta hotel lima juliet gamma juliet';
$x .= 'lima alpha echo alpha gamma beta';
$x .= 'india echo kilo alpha golf hotel lima delta kilo juliet hotel';
$x .= 'lima hotel lima alpha juliet echo lima';
$x .= 'gamma golf hotel lima foxtrot echo foxtrot';
$x .= 'lima delta kilo foxtrot foxtrot gamma kilo';
$x .= 'delta golf golf echo india india kilo echo';
echo strlen($x);
