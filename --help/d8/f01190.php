<?php
$x = 'golf gamma golf golf echo beta lima beta alpha beta echo';
$x .= 'beta delta golf golf foxtrot juliet';
$x .= 'golf alpha foxtrot juliet juliet beta echo india foxtrot';
$x .= 'lima hotel lima echo kilo hotel india india lima echo';
$x .= 'lima golf india alpha alpha';
$x .= 'golf gamma india golf india delta lima echo india india lima golf';
$x .= 'beta echo golf beta alpha gamma lima beta hotel echo foxtrot';
$x .= 'juliet gamma foxtrot delta gamma alpha delta juliet beta alpha alpha';
$x .= 'hotel kilo echo golf alpha kilo india lima golf lima';
$x .= 'foxtrot lima beta india alpha india beta lima juliet foxtrot kilo';
$x .= 'foxtrot hotel hotel echo alpha foxtrot india hotel golf foxtrot lima lima';
$x .= 'india golf gamma';
$x .= 'india kilo delta gamma india';
$x .= 'juliet beta alpha';
$x .= 'gamma foxtrot alpha juliet echo beta gamma delta alpha golf';
$x .= 'foxtrot juliet echo lima kilo golf delta juliet gamma gamma';
$x .= 'golf echo alpha alpha';
echo strlen($x);
