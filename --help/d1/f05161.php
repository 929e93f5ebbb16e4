<?php
$x = 'hotel beta india gamma india india delta foxtrot golf india delta';
$x .= 'foxtrot hotel juliet foxtrot alpha alpha foxtrot delta';
$x .= 'lima gamma india india india beta';
$x .= 'kilo foxtrot lima echo golf';
$x .= 'juliet echo juliet alpha gamma delta beta beta lima alpha delta golf';
$x .= 'delta beta hotel gamma lima india';
$x .= 'alpha foxtrot alpha kilo kilo hotel alpha';
$x .= 'gamma kilo beta juliet delta gamma';
$x .= 'delta india india lima alpha echo alpha';
$x .= 'juliet india juliet gamma kilo juliet delta gamma';
$x .= 'gamma golf golf delta india echo echo hotel lima kilo kilo beta';
$x .= 'foxtrot lima india delta echo echo foxtrot foxtrot kilo juliet india echo';
$x .= 'delta kilo delta delta beta alpha hotel kilo echo lima gamma';
$x .= 'foxtrot lima kilo';
$x .= 'beta foxtrot lima gamma gamma beta';
$x .= 'delta golf india golf juliet delta juliet';
echo strlen($x);
