<?php
$x = 'juliet golf echo';
$x .= 'kilo delta golf delta hotel hotel foxtrot';
$x .= 'lima beta kilo golf foxtrot beta delta gamma echo';
$x .= 'delta golf juliet india hotel golf kilo gamma';
$x .= 'kilo beta hotel lima';
$x .= 'foxtrot delta alpha golf beta juliet india india echo india hotel alpha';
$x .= 'india foxtrot delta delta kilo';
$x .= 'hotel gamma india';
$x .= 'echo delta gamma delta india hotel india lima hotel alpha kilo';
$x .= 'alpha lima echo lima golf echo echo beta alpha india';
$x .= 'beta foxtrot india';
$x .= 'beta echo delta beta echo alpha alpha hotel lima echo';
$x .= 'india golf delta delta';
echo strlen($x);
