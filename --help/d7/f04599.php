<?php
$x = 'india gamma delta gamma golf';
$x .= 'hotel juliet hotel alpha alpha beta golf foxtrot lima foxtrot juliet india';
$x .= 'lima india lima echo echo kilo foxtrot golf foxtrot kilo';
$x .= 'delta golf juliet echo alpha gamma golf gamma foxtrot india foxtrot';
$x .= 'delta golf gamma foxtrot delta foxtrot';
$x .= 'delta juliet golf';
$x .= 'hotel golf gamma hotel alpha';
$x .= 'india juliet juliet hotel beta golf';
$x .= 'hotel echo hotel lima foxtrot alpha';
$x .= 'india foxtrot hotel kilo golf hotel lima';
$x .= 'juliet echo echo foxtrot alpha hotel lima';
$x .= 'echo kilo india gamma beta golf delta';
$x .= 'hotel golf gamma foxtrot juliet india echo hotel india delta gamma lima';
echo strlen($x);
