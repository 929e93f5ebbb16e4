<?php
$x = 'hotel kilo alpha hotel';
$x .= 'beta juliet kilo';
$x .= 'kilo echo foxtrot gamma alpha echo alpha beta lima';
$x .= 'echo golf alpha echo beta delta gamma kilo delta';
$x .= 'alpha alpha foxtrot foxtrot gamma lima india lima juliet';
$x .= 'kilo lima echo kilo india golf india delta india foxtrot alpha gamma';
$x .= 'delta hotel kilo kilo juliet india kilo';
$x .= 'juliet foxtrot foxtrot delta delta alpha kilo';
$x .= 'delta india juliet hotel kilo alpha delta delta hotel gamma';
$x .= 'echo alpha india delta foxtrot juliet juliet gamma delta';
$x .= 'echo beta hotel lima india';
$x .= 'foxtrot hotel beta alpha foxtrot delta golf golf gamma juliet lima gamma';
$x .= 'echo delta alpha juliet foxtrot lima delta india beta';
echo strlen($x);
