<?php
$x = 'india golf golf foxtrot juliet india kilo delta foxtrot lima gamma gamma';
$x .= 'india kilo delta kilo kilo hotel india gamma echo';
$x .= 'delta kilo echo hotel india golf beta lima gamma foxtrot hotel juliet';
$x .= 'foxtrot india kilo echo india hotel';
$x .= 'kilo gamma golf juliet juliet juliet foxtrot';
$x .= 'delta lima golf foxtrot foxtrot echo india';
$x .= 'alpha juliet lima hotel kilo';
$x .= 'india golf delta';
$x .= 'india lima hotel';
$x .= 'india hotel alpha kilo alpha lima india gamma juliet';
$x .= 'gamma golf foxtrot kilo foxtrot echo hotel alpha golf lima juliet golf';
$x .= 'gamma beta delta india';
$x .= 'delta golf delta lima beta juliet lima beta lima echo foxtrot';
$x .= 'foxtrot beta alpha india echo lima kilo delta golf india';
$x .= 'delta juliet foxtrot alpha lima';
$x .= 'hotel juliet delta beta alpha beta kilo gamma';
echo strlen($x);
