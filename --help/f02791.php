<?php
$x = 'delta lima alpha golf gamma alpha';
$x .= 'india hotel alpha juliet juliet juliet lima golf golf echo';
$x .= 'foxtrot echo beta alpha';
$x .= 'india gamma hotel foxtrot india india foxtrot hotel juliet juliet alpha juliet';
$x .= 'juliet alpha beta kilo gamma foxtrot echo foxtrot';
$x .= 'lima lima delta golf alpha kilo alpha juliet hotel lima hotel';
$x .= 'foxtrot lima kilo foxtrot hotel';
$x .= 'delta delta beta gamma';
$x .= 'echo foxtrot golf alpha gamma foxtrot';
$x .= 'kilo alpha india juliet india golf gamma echo beta';
$x .= 'beta foxtrot juliet';
$x .= 'kilo gamma delta hotel beta alpha hotel beta hotel india';
$x .= 'juliet gamma foxtrot echo echo kilo echo lima delta foxtrot juliet kilo';
echo strlen($x);
