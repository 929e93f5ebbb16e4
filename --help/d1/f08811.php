<?php
$x = 'kilo foxtrot foxtrot juliet hotel golf kilo india delta';
$x .= 'beta gamma delta echo beta lima beta juliet juliet';
$x .= 'alpha gamma beta echo echo kilo delta golf india';
$x .= 'kilo golf delta golf';
$x .= 'hotel echo kilo foxtrot india lima juliet';
$x .= 'foxtrot gamma alpha golf lima';
$x .= 'kilo kilo juliet';
$x .= 'lima delta juliet delta';
$x .= 'foxtrot hotel alpha foxtrot echo alpha foxtrot foxtrot hotel';
$x .= 'lima foxtrot india alpha lima lima';
$x .= 'lima delta gamma echo india india kilo beta';
$x .= 'alpha juliet echo golf delta echo alpha hotel';
$x .= 'delta kilo gamma golf juliet juliet beta alpha';
$x .= 'india beta gamma gamma gamma delta india juliet india juliet foxtrot';
$x .= 'beta lima gamma echo';
$x .= 'foxtrot hotel gamma alpha delta gamma foxtrot foxtrot lima juliet golf gamma';
echo strlen($x);
