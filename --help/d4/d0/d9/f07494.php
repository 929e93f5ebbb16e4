<?php
$x = 'kilo india delta kilo hotel juliet lima beta echo';
$x .= 'golf gamma juliet gamma beta kilo lima alpha beta lima juliet delta';
$x .= 'india alpha alpha kilo india juliet foxtrot alpha beta';
$x .= 'golf hotel beta hotel kilo gamma beta hotel';
$x .= 'india delta golf lima';
$x .= 'alpha lima echo echo alpha kilo alpha gamma golf lima india lima';
$x .= 'lima gamma golf juliet india delta golf juliet hotel';
$x .= 'lima foxtrot foxtrot lima alpha beta lima juliet beta echo';
$x .= 'india lima delta kilo alpha lima juliet golf kilo';
$x .= 'echo hotel gamma beta lima india lima echo echo';
$x .= 'beta alpha juliet kilo beta foxtrot alpha';
echo strlen($x);
