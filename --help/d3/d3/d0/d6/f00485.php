<?php
$x = 'india juliet gamma foxtrot juliet hotel golf echo kilo india foxtrot beta';
$x .= 'juliet foxtrot kilo delta echo delta delta lima';
$x .= 'golf gamma foxtrot kilo echo delta echo lima beta echo';
$x .= 'echo lima india kilo lima kilo';
$x .= 'juliet lima echo alpha hotel golf';
$x .= 'golf lima lima alpha lima echo lima juliet golf foxtrot gamma';
$x .= 'india beta lima beta gamma foxtrot lima juliet';
$x .= 'hotel foxtrot golf delta india delta';
$x .= 'foxtrot foxtrot india foxtrot golf';
$x .= 'foxtrot lima gamma beta india kilo india gamma delta';
$x .= 'delta hotel kilo alpha delta gamma lima';
$x .= 'lima echo foxtrot delta beta delta lima lima';
$x .= 'india juliet hotel juliet';
$x .= 'kilo echo beta lima foxtrot beta india kilo';
$x .= 'hotel alpha juliet';
$x .= 'gamma gamma golf';
$x .= 'juliet india gamma golf india hotel alpha lima juliet gamma';
echo strlen($x);
