<?php
$x = 'delta gamma golf gamma kilo foxtrot kilo india delta lima echo lima';
$x .= 'kilo alpha echo india lima';
$x .= 'gamma alpha beta delta hotel foxtrot lima';
$x .= 'lima echo juliet kilo beta india foxtrot alpha';
$x .= 'hotel echo kilo lima golf beta alpha golf';
$x .= 'echo echo india hotel india';
$x .= 'lima delta golf alpha gamma juliet kilo delta hotel beta hotel lima';
$x .= 'lima golf india echo delta gamma alpha golf echo';
$x .= 'golf golf juliet delta india juliet india golf kilo gamma echo kilo';
$x .= 'delta hotel beta india hotel hotel foxtrot';
$x .= 'juliet lima golf gamma golf';
$x .= 'delta gamma beta kilo lima alpha';
$x .= 'juliet kilo foxtrot india india kilo india';
echo strlen($x);
