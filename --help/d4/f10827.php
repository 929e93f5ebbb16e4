<?php
$x = 'kilo kilo hotel india gamma';
$x .= 'alpha echo alpha kilo lima echo alpha gamma golf beta alpha';
$x .= 'golf lima gamma delta foxtrot beta hotel golf echo lima beta';
$x .= 'delta golf hotel juliet gamma alpha lima kilo lima foxtrot delta beta';
$x .= 'beta india kilo india lima echo gamma gamma gamma';
$x .= 'juliet beta echo';
$x .= 'alpha juliet beta juliet alpha juliet india';
$x .= 'kilo hotel echo india';
$x .= 'juliet kilo lima delta beta juliet beta beta kilo juliet golf';
$x .= 'echo gamma gamma delta beta juliet golf india foxtrot alpha';
$x .= 'juliet gamma beta lima';
$x .= 'delta golf beta delta';
$x .= 'golf gamma hotel echo echo delta alpha delta';
$x .= 'echo gamma lima juliet';
$x .= 'foxtrot golf beta kilo foxtrot kilo lima echo alpha hotel hotel kilo';
$x .= 'gamma india gamma delta beta alpha beta';
$x .= 'echo beta hotel echo juliet lima delta lima';
echo strlen($x);
