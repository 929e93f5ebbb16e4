<?php
$x = 'india india kilo kilo hotel beta';
$x .= 'foxtrot gamma delta';
$x .= 'foxtrot lima alpha kilo delta';
$x .= 'delta foxtrot beta beta juliet kilo lima alpha';
$x .= 'foxtrot echo india';
$x .= 'juliet beta lima lima';
$x .= 'delta hotel foxtrot alpha hotel alpha beta lima delta lima juliet india';
$x .= 'golf delta beta golf golf echo foxtrot kilo gamma delta';
$x .= 'alpha delta india delta';
$x .= 'golf india delta india hotel lima gamma alpha delta foxtrot';
$x .= 'gamma lima echo echo foxtrot gamma';
$x .= 'beta beta beta hotel juliet kilo';
echo strlen($x);
