<?php
$x = 'kilo kilo kilo lima juliet lima echo hotel gamma';
$x .= 'juliet golf india beta alpha delta alpha';
$x .= 'foxtrot beta echo hotel beta foxtrot kilo';
$x .= 'india kilo gamma lima juliet hotel gamma golf delta beta';
$x .= 'kilo echo lima alpha alpha golf hotel';
$x .= 'delta delta golf beta foxtrot';
$x .= 'lima foxtrot gamma delta alpha golf hotel juliet';
$x .= 'hotel kilo echo';
$x .= 'beta echo echo';
$x .= 'kilo echo india kilo india kilo echo alpha hotel hotel';
$x .= 'kilo gamma lima gamma';
$x .= 'beta kilo foxtrot echo echo foxtrot beta echo alpha';
$x .= 'lima india delta lima beta foxtrot hotel gamma juliet foxtrot beta';
echo strlen($x);
