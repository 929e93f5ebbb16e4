<?php
$x = 'lima india lima delta delta beta';
$x .= 'echo hotel foxtrot';
$x .= 'gamma kilo kilo kilo foxtrot foxtrot';
$x .= 'delta golf echo alpha alpha gamma golf beta gamma echo';
$x .= 'foxtrot delta india foxtrot gamma india hotel juliet';
$x .= 'delta hotel kilo kilo echo foxtrot lima echo kilo delta beta';
$x .= 'lima kilo delta gamma hotel echo kilo india golf delta india';
echo strlen($x);
