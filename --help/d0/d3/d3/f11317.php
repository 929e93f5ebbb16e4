<?php
$x = 'beta alpha beta alpha india hotel gamma hotel hotel golf';
$x .= 'alpha foxtrot juliet delta lima kilo golf kilo kilo delta echo beta';
$x .= 'gamma juliet gamma juliet beta';
$x .= 'juliet india juliet kilo delta delta juliet';
$x .= 'golf delta foxtrot lima delta foxtrot foxtrot echo';
$x .= 'hotel alpha kilo foxtrot';
$x .= 'juliet echo lima';
$x .= 'delta hotel echo alpha kilo kilo echo';
$x .= 'foxtrot foxtrot golf delta alpha';
$x .= 'foxtrot foxtrot lima hotel foxtrot juliet gamma delta lima';
$x .= 'juliet delta lima echo delta gamma gamma lima kilo india lima echo';
$x .= 'delta delta delta delta foxtrot echo foxtrot alpha lima lima golf golf';
$x .= 'foxtrot lima delta golf';
$x .= 'india echo lima beta beta india golf golf foxtrot lima echo foxtrot';
echo strlen($x);
