<?php
$x = 'golf gamma kilo kilo foxtrot lima golf echo kilo echo';
$x .= 'alpha lima echo lima india kilo foxtrot foxtrot india delta golf hotel';
$x .= 'lima kilo delta kilo foxtrot echo india beta delta hotel';
$x .= 'echo hotel juliet kilo delta hotel hotel beta';
$x .= 'india beta juliet india alpha kilo';
$x .= 'juliet beta delta kilo echo lima delta';
$x .= 'beta beta juliet lima hotel foxtrot';
$x .= 'juliet beta echo foxtrot hotel alpha alpha india alpha kilo';
$x .= 'juliet echo foxtrot beta beta';
$x .= 'foxtrot foxtrot lima beta echo gamma';
$x .= 'alpha alpha beta india alpha delta india hotel kilo lima gamma';
$x .= 'lima kilo echo echo alpha delta beta juliet golf';
$x .= 'golf hotel juliet hotel';
$x .= 'delta alpha kilo delta golf gamma beta lima gamma kilo';
echo strlen($x);
