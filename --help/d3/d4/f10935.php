<?php
$x = 'beta lima hotel india india beta gamma golf echo golf alpha kilo';
$x .= 'echo echo gamma echo india';
$x .= 'golf juliet juliet';
$x .= 'gamma juliet golf beta kilo echo kilo echo';
$x .= 'gamma echo echo lima';
$x .= 'golf gamma kilo juliet';
$x .= 'delta golf echo india kilo kilo golf';
$x .= 'foxtrot gamma golf juliet beta gamma alpha golf juliet india gamma';
$x .= 'delta alpha hotel golf beta golf golf';
$x .= 'foxtrot foxtrot delta lima delta beta india kilo';
$x .= 'delta india delta beta hotel india foxtrot kilo foxtrot alpha india';
$x .= 'beta kilo foxtrot delta echo kilo delta lima beta hotel';
echo strlen($x);
