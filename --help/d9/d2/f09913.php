<?php
$x = 'foxtrot india gamma juliet beta india alpha kilo india delta beta lima';
$x .= 'india foxtrot lima delta delta alpha delta golf beta golf kilo india';
$x .= 'india juliet delta gamma';
$x .= 'delta gamma india echo beta delta';
$x .= 'gamma lima india';
$x .= 'delta golf kilo foxtrot kilo gamma gamma';
$x .= 'beta juliet echo echo gamma lima beta juliet';
$x .= 'alpha gamma india';
$x .= 'golf india echo beta kilo delta india india india kilo';
echo strlen($x);
