<?php
$x = 'foxtrot foxtrot lima juliet foxtrot golf kilo echo beta';
$x .= 'india kilo juliet alpha india delta foxtrot india hotel';
$x .= 'golf lima gamma echo golf echo foxtrot foxtrot golf foxtrot juliet';
$x .= 'juliet golf alpha lima gamma lima gamma gamma hotel';
$x .= 'beta kilo india alpha juliet beta foxtrot delta foxtrot echo echo hotel';
$x .= 'echo gamma india juliet lima gamma';
$x .= 'alpha kilo gamma juliet delta hotel gamma';
$x .= 'juliet foxtrot hotel';
$x .= 'juliet lima echo golf echo delta alpha india';
$x .= 'gamma hotel hotel india hotel juliet echo kilo golf delta kilo gamma';
$x .= 'gamma delta juliet gamma juliet lima';
$x .= 'juliet delta hotel juliet golf beta delta beta kilo kilo';
$x .= 'alpha kilo delta golf lima alpha gamma india kilo';
$x .= 'kilo india juliet delta juliet lima foxtrot alpha beta juliet delta';
$x .= 'alpha juliet delta foxtrot india echo juliet juliet alpha echo gamma';
$x .= 'hotel lima beta beta india lima foxtrot';
$x .= 'delta beta golf kilo alpha gamma beta';
echo strlen($x);
