<?php
$x = 'golf echo india beta alpha beta gamma lima echo';
$x .= 'india golf echo foxtrot juliet golf delta lima delta foxtrot';
$x .= 'beta lima foxtrot alpha lima beta lima foxtrot india delta';
$x .= 'hotel kilo delta kilo foxtrot foxtrot foxtrot';
$x .= 'foxtrot foxtrot alpha india juliet delta golf juliet hotel foxtrot lima';
$x .= 'lima beta gamma';
$x .= 'hotel india kilo juliet hotel beta hotel echo hotel lima beta lima';
$x .= 'echo echo alpha india echo delta lima lima india kilo delta kilo';
$x .= 'foxtrot india hotel beta gamma india';
$x .= 'delta echo india delta';
$x .= 'juliet delta delta kilo juliet';
$x .= 'kilo delta gamma kilo foxtrot beta golf alpha hotel lima hotel echo';
$x .= 'juliet echo hotel alpha';
$x .= 'delta golf kilo delta hotel';
$x .= 'gamma delta golf gamma delta lima gamma kilo kilo kilo';
$x .= 'echo golf juliet';
echo strlen($x);
