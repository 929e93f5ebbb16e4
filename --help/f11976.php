<?php
$x = 'alpha echo hotel alpha kilo echo foxtrot gamma juliet india lima hotel';
$x .= 'india foxtrot alpha echo alpha golf india beta alpha echo hotel';
$x .= 'kilo alpha gamma lima';
$x .= 'gamma india gamma delta india golf golf lima lima delta kilo kilo';
$x .= 'delta golf alpha alpha hotel hotel';
$x .= 'echo echo gamma india kilo kilo delta lima lima delta delta kilo';
$x .= 'india juliet beta alpha echo juliet lima echo gamma beta india';
echo strlen($x);
