<?php
$x = 'echo beta india beta golf kilo kilo beta';
$x .= 'gamma kilo foxtrot lima echo kilo india golf hotel lima';
$x .= 'lima kilo gamma kilo juliet golf kilo foxtrot echo gamma alpha echo';
$x .= 'golf india india delta lima hotel hotel';
$x .= 'kilo india kilo alpha beta';
$x .= 'gamma echo echo lima echo golf kilo foxtrot gamma delta echo golf';
$x .= 'juliet echo alpha';
$x .= 'golf delta hotel hotel hotel foxtrot delta hotel';
$x .= 'hotel hotel gamma india alpha gamma india beta';
$x .= 'hotel echo india gamma alpha lima delta';
$x .= 'golf kilo kilo delta lima echo lima juliet foxtrot echo gamma beta';
$x .= 'beta india hotel kilo delta';
$x .= 'juliet juliet hotel golf juliet beta echo foxtrot gamma beta foxtrot juliet';
$x .= 'alpha juliet beta foxtrot';
$x .= 'alpha golf foxtrot';
$x .= 'golf gamma gamma';
echo strlen($x);
