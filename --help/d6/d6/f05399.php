<?php
$x = 'gamma echo india foxtrot foxtrot alpha gamma foxtrot hotel india lima kilo';
$x .= 'foxtrot delta alpha alpha beta kilo echo juliet';
$x .= 'gamma beta foxtrot foxtrot india golf gamma lima';
$x .= 'golf kilo delta lima kilo beta india echo gamma alpha golf echo';
$x .= 'lima lima alpha india delta alpha delta gamma lima hotel';
$x .= 'gamma gamma india hotel beta lima juliet lima juliet';
$x .= 'india juliet kilo golf gamma juliet';
$x .= 'foxtrot echo foxtrot hotel kilo';
$x .= 'gamma golf beta hotel golf beta hotel india alpha hotel gamma india';
$x .= 'golf juliet beta india hotel foxtrot kilo gamma';
$x .= 'delta foxtrot echo india lima alpha echo';
$x .= 'beta delta alpha juliet';
$x .= 'beta golf alpha';
$x .= 'golf alpha gamma golf hotel alpha';
$x .= 'alpha foxtrot india alpha kilo kilo alpha gamma';
$x .= 'lima hotel beta india delta hotel hotel echo';
echo strlen($x);
