<?php
$x = 'beta india hotel beta alpha lima';
$x .= 'india delta lima kilo india alpha beta';
$x .= 'delta echo kilo foxtrot hotel juliet gamma hotel';
$x .= 'alpha beta gamma delta alpha india';
$x .= 'beta lima alpha hotel echo gamma gamma';
$x .= 'gamma kilo echo lima foxtrot juliet kilo hotel foxtrot lima golf';
$x .= 'hotel lima delta';
$x .= 'juliet alpha foxtrot';
$x .= 'hotel india alpha lima echo gamma alpha kilo india kilo beta';
$x .= 'beta kilo gamma beta delta alpha hotel juliet india beta';
$x .= 'india lima kilo delta foxtrot foxtrot gamma delta';
$x .= 'beta alpha kilo alpha india foxtrot lima kilo india hotel';
$x .= 'kilo lima golf beta beta foxtrot juliet delta';
$x .= 'alpha beta delta hotel lima lima gamma golf delta';
$x .= 'delta juliet lima beta golf india lima';
echo strlen($x);
