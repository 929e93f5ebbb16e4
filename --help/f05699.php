<?php
$x = 'lima india gamma golf alpha golf lima delta lima';
$x .= 'delta lima foxtrot gamma lima india kilo hotel';
$x .= 'kilo india delta golf india india india juliet hotel india juliet echo';
$x .= 'echo echo juliet alpha kilo';
$x .= 'india delta hotel echo beta lima delta';
$x .= 'juliet alpha juliet india india foxtrot';
$x .= 'hotel beta juliet';
$x .= 'juliet gamma lima hotel gamma india delta foxtrot';
$x .= 'kilo foxtrot beta alpha';
$x .= 'gamma beta juliet foxtrot beta india hotel gamma alpha delta';
$x .= 'juliet hotel juliet beta golf echo delta alpha india';
$x .= 'gamma delta foxtrot beta foxtrot alpha';
echo strlen($x);
