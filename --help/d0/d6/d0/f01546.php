<?php
$x = 'delta lima echo lima kilo kilo juliet foxtrot';
$x .= 'golf lima echo';
$x .= 'gamma delta india';
$x .= 'kilo hotel alpha india echo lima lima juliet';
$x .= 'hotel beta india kilo golf beta';
$x .= 'juliet lima hotel foxtrot alpha alpha';
$x .= 'juliet india india lima kilo gamma golf foxtrot';
$x .= 'kilo alpha hotel india kilo delta delta delta alpha alpha golf golf';
$x .= 'golf beta kilo alpha beta juliet juliet hotel juliet echo golf beta';
$x .= 'kilo alpha echo alpha lima beta foxtrot echo beta echo foxtrot';
echo strlen($x);
