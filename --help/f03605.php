<?php
$x = 'hotel india delta gamma kilo delta gamma delta golf lima';
$x .= 'gamma delta gamma alpha golf alpha india lima echo foxtrot lima';
$x .= 'kilo gamma golf';
$x .= 'kilo india india golf india';
$x .= 'golf golf delta juliet juliet delta golf beta golf golf';
$x .= 'delta hotel hotel lima golf echo';
$x .= 'golf golf lima foxtrot';
$x .= 'delta beta gamma alpha india juliet hotel golf';
echo strlen($x);
