<?php
$x = 'beta kilo beta juliet lima echo lima';
$x .= 'kilo alpha golf india hotel foxtrot gamma';
$x .= 'golf kilo hotel';
$x .= 'golf india alpha beta gamma india echo lima india lima';
$x .= 'india india echo';
$x .= 'juliet hotel alpha foxtrot juliet juliet alpha delta';
$x .= 'lima echo echo echo beta lima golf';
$x .= 'juliet delta lima hotel alpha india';
$x .= 'gamma india foxtrot juliet hotel kilo lima echo alpha';
$x .= 'hotel beta gamma alpha golf foxtrot delta golf foxtrot alpha';
$x .= 'kilo foxtrot echo echo';
$x .= 'kilo alpha hotel alpha';
$x .= 'alpha hotel golf juliet alpha foxtrot delta';
$x .= 'juliet hotel alpha kilo';
echo strlen($x);
