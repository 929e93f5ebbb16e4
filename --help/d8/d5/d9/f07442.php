<?php
$x = 'golf kilo gamma delta lima juliet lima gamma';
$x .= 'echo foxtrot delta india golf beta alpha delta beta kilo hotel';
$x .= 'kilo gamma india kilo';
$x .= 'alpha echo kilo gamma golf delta echo echo beta india india';
$x .= 'delta beta lima kilo';
$x .= 'lima kilo juliet india echo juliet golf kilo gamma';
$x .= 'golf lima juliet alpha gamma alpha golf india gamma delta echo india';
$x .= 'kilo alpha lima lima alpha gamma beta';
$x .= 'juliet kilo delta beta juliet kilo juliet lima echo golf';
$x .= 'juliet foxtrot beta';
$x .= 'india foxtrot gamma delta gamma delta gamma lima beta delta';
$x .= 'foxtrot gamma juliet golf hotel hotel beta foxtrot alpha';
$x .= 'echo alpha hotel foxtrot foxtrot echo';
$x .= 'india delta golf india delta echo lima golf';
$x .= 'alpha juliet golf';
$x .= 'beta beta india echo echo hotel india juliet';
echo strlen($x);
