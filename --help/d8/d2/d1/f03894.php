<?php
$x = 'lima gamma beta echo delta kilo';
$x .= 'foxtrot india hotel';
$x .= 'delta india alpha kilo delta lima echo';
$x .= 'alpha india gamma golf delta';
$x .= 'alpha juliet gamma lima kilo alpha golf juliet gamma kilo alpha hotel';
$x .= 'hotel india alpha gamma lima delta india';
$x .= 'golf lima gamma delta alpha beta india hotel hotel echo delta';
$x .= 'alpha hotel hotel india kilo lima hotel';
$x .= 'delta alpha echo hotel juliet golf golf foxtrot alpha india';
$x .= 'kilo beta foxtrot';
$x .= 'lima beta hotel golf golf gamma india';
echo strlen($x);
