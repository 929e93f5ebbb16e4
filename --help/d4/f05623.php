<?php
$x = 'kilo delta echo juliet gamma foxtrot';
$x .= 'beta foxtrot foxtrot echo foxtrot india lima echo alpha delta india juliet';
$x .= 'lima foxtrot delta lima beta alpha beta juliet';
$x .= 'beta india alpha alpha juliet gamma juliet delta golf alpha';
$x .= 'foxtrot echo kilo kilo lima gamma gamma gamma gamma';
$x .= 'golf kilo india foxtrot foxtrot golf hotel hotel juliet beta hotel';
$x .= 'alpha gamma foxtrot echo hotel hotel juliet kilo golf';
$x .= 'india juliet echo kilo beta';
$x .= 'echo india juliet echo kilo foxtrot gamma delta echo foxtrot juliet';
$x .= 'lima foxtrot foxtrot lima beta india gamma hotel';
$x .= 'gamma alpha lima kilo delta alpha lima echo delta juliet';
$x .= 'echo juliet lima delta echo gamma india golf lima';
$x .= 'lima beta alpha foxtrot kilo beta india gamma alpha hotel';
echo strlen($x);
