<?php
$x = 'alpha gamma beta';
$x .= 'beta foxtrot india india beta juliet delta beta juliet beta alpha';
$x .= 'golf alpha beta golf juliet delta gamma india';
$x .= 'delta foxtrot foxtrot delta delta';
$x .= 'delta beta juliet alpha golf lima india echo beta india juliet';
$x .= 'alpha lima beta beta kilo alpha lima delta golf golf gamma';
$x .= 'echo foxtrot juliet foxtrot juliet alpha kilo kilo kilo lima';
$x .= 'alpha lima echo echo foxtrot';
$x .= 'alpha foxtrot hotel lima hotel kilo beta india echo beta';
$x .= 'gamma delta beta foxtrot gamma hotel gamma hotel echo india';
$x .= 'hotel gamma kilo foxtrot foxtrot india india delta echo hotel echo india';
$x .= 'beta foxtrot alpha india alpha';
$x .= 'echo hotel beta kilo golf beta alpha india delta gamma kilo';
$x .= 'echo echo gamma hotel echo juliet juliet delta';
echo strlen($x);
