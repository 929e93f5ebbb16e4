<?php
$x = 'hotel echo india delta';
$x .= 'alpha india gamma';
$x .= 'india juliet gamma foxtrot hotel india foxtrot gamma alpha';
$x .= 'delta foxtrot juliet india';
$x .= 'beta lima alpha kilo alpha echo gamma delta beta delta gamma foxtrot';
$x .= 'golf lima india india lima beta echo alpha';
$x .= 'kilo juliet india';
$x .= 'juliet hotel echo lima echo kilo gamma';
$x .= 'golf golf echo golf india hotel';
$x .= 'delta lima golf alpha echo delta echo juliet india golf';
$x .= 'alpha beta india beta golf delta golf golf kilo kilo juliet';
$x .= 'lima lima kilo lima beta';
echo strlen($x);
