<?php
$x = 'india alpha beta echo gamma alpha india india golf gamma';
$x .= 'beta delta india kilo echo kilo golf';
$x .= 'golf kilo beta delta delta alpha lima echo lima lima gamma hotel';
$x .= 'alpha gamma juliet delta foxtrot echo';
$x .= 'beta golf golf lima india';
$x .= 'juliet gamma gamma delta';
$x .= 'delta beta echo hotel gamma delta golf beta lima lima kilo delta';
$x .= 'echo gamma echo golf';
$x .= 'hotel juliet juliet beta india echo beta foxtrot alpha';
$x .= 'echo beta kilo';
$x .= 'golf golf gamma lima hotel foxtrot kilo';
$x .= 'golf alpha kilo';
$x .= 'foxtrot lima alpha echo';
echo strlen($x);
