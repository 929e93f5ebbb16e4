<?php
$x = 'beta echo golf';
$x .= 'lima echo juliet kilo juliet india india kilo delta golf delta echo';
$x .= 'hotel hotel beta kilo foxtrot delta echo';
$x .= 'kilo echo lima juliet';
$x .= 'delta india foxtrot golf hotel foxtrot kilo golf kilo golf beta hotel';
$x .= 'india delta echo kilo hotel foxtrot foxtrot alpha echo kilo golf gamma';
$x .= 'hotel gamma echo kilo golf beta delta beta lima alpha alpha foxtrot';
$x .= 'beta delta india';
$x .= 'lima beta gamma lima beta golf delta juliet';
$x .= 'alpha gamma alpha beta beta hotel juliet lima kilo india';
$x .= 'kilo echo delta juliet india india alpha';
$x .= 'foxtrot india kilo juliet foxtrot kilo alpha';
$x .= 'echo foxtrot golf alpha';
$x .= 'foxtrot lima juliet golf alpha';
$x .= 'echo juliet echo alpha alpha echo alpha beta kilo';
$x .= 'india kilo beta golf golf juliet golf india juliet';
echo strlen($x);
