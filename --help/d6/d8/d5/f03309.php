<?php
$x = 'golf kilo golf delta delta delta india echo delta delta';
$x .= 'alpha beta juliet hotel juliet india foxtrot india lima';
$x .= 'beta hotel juliet kilo echo golf golf';
$x .= 'golf beta kilo delta lima gamma alpha hotel juliet';
$x .= 'juliet alpha foxtrot golf alpha';
$x .= 'beta hotel india india alpha juliet beta';
$x .= 'beta foxtrot lima echo juliet beta lima golf lima beta india juliet';
$x .= 'india lima kilo beta juliet gamma beta juliet juliet juliet alpha';
$x .= 'foxtrot hotel kilo delta alpha gamma alpha foxtrot alpha india';
$x .= 'hotel beta lima echo beta india india lima gamma alpha';
$x .= 'delta alpha beta';
$x .= 'alpha kilo india delta';
echo strlen($x);
