<?php
$x = 'lima echo delta alpha gamma beta gamma gamma gamma';
$x .= 'delta lima hotel lima alpha alpha';
$x .= 'echo echo lima';
$x .= 'alpha foxtrot delta gamma foxtrot lima gamma';
$x .= 'kilo golf delta india juliet beta delta lima alpha alpha';
$x .= 'alpha hotel alpha echo kilo delta india hotel india hotel echo juliet';
$x .= 'alpha kilo alpha india alpha golf india juliet';
$x .= 'gamma golf golf foxtrot hotel foxtrot lima juliet hotel kilo echo';
$x .= 'echo juliet delta';
$x .= 'india delta lima';
$x .= 'delta alpha gamma juliet golf echo hotel lima alpha alpha';
$x .= 'beta lima gamma alpha golf juliet';
$x .= 'lima beta india';
$x .= 'beta juliet gamma lima foxtrot';
$x .= 'india gamma delta juliet juliet golf echo echo kilo golf';
$x .= 'foxtrot lima lima golf';
$x .= 'foxtrot hotel gamma';
echo strlen($x);
