<?php
$x = 'echo alpha foxtrot gamma alpha golf';
$x .= 'india foxtrot echo foxtrot gamma juliet lima delta golf beta foxtrot';
$x .= 'gamma echo golf hotel lima kilo india';
$x .= 'juliet golf delta beta kilo gamma foxtrot foxtrot delta echo';
$x .= 'india delta beta foxtrot kilo delta india';
$x .= 'lima gamma india juliet alpha hotel gamma delta juliet hotel';
$x .= 'delta hotel hotel foxtrot kilo';
$x .= 'echo foxtrot gamma beta kilo';
$x .= 'alpha foxtrot lima foxtrot gamma gamma beta delta lima echo';
echo strlen($x);
