<?php
$x = 'juliet kilo india alpha gamma india echo foxtrot gamma delta alpha lima';
$x .= 'delta echo delta lima hotel beta echo delta';
$x .= 'kilo delta alpha juliet beta delta lima';
$x .= 'lima echo hotel';
$x .= 'kilo delta kilo lima india lima alpha delta delta lima';
$x .= 'kilo echo echo';
$x .= 'foxtrot echo alpha india beta delta lima india juliet echo alpha beta';
$x .= 'alpha juliet gamma';
$x .= 'delta gamma beta golf gamma';
$x .= 'lima india echo foxtrot foxtrot india';
$x .= 'kilo hotel lima foxtrot kilo golf india gamma foxtrot';
echo strlen($x);
