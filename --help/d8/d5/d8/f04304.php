<?php
$x = 'india foxtrot kilo echo golf juliet gamma india delta foxtrot alpha gamma';
$x .= 'juliet echo gamma';
$x .= 'india alpha beta lima hotel hotel lima golf';
$x .= 'echo foxtrot beta lima delta delta gamma foxtrot';
$x .= 'foxtrot beta alpha hotel alpha';
$x .= 'gamma kilo alpha lima kilo gamma';
$x .= 'delta foxtrot golf golf gamma kilo';
$x .= 'beta alpha india lima golf juliet juliet alpha golf echo gamma';
$x .= 'delta echo delta hotel juliet alpha foxtrot gamma india';
$x .= 'india delta beta alpha hotel lima';
$x .= 'india alpha delta alpha golf echo gamma lima echo golf india alpha';
$x .= 'lima foxtrot beta juliet delta golf gamma gamma juliet';
$x .= 'kilo kilo hotel india lima juliet gamma beta juliet';
$x .= 'india echo gamma gamma alpha golf india kilo lima delta';
$x .= 'beta alpha beta hotel india alpha echo alpha alpha lima';
$x .= 'lima golf alpha kilo delta gamma hotel india hotel golf delta golf';
$x .= 'beta kilo delta';
echo strlen($x);
