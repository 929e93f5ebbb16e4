<?php
$x = 'echo echo kilo echo beta golf beta foxtrot juliet india';
$x .= 'golf echo india kilo lima';
$x .= 'kilo juliet echo';
$x .= 'beta lima beta';
$x .= 'hotel beta kilo golf kilo lima echo lima alpha';
$x .= 'beta alpha gamma alpha india gamma';
$x .= 'gamma echo alpha delta foxtrot india foxtrot juliet lima beta india';
$x .= 'lima delta foxtrot lima lima delta juliet gamma delta echo gamma hotel';
$x .= 'echo delta lima lima echo beta foxtrot gamma golf beta golf echo';
$x .= 'lima echo india beta hotel lima juliet golf delta kilo delta india';
echo strlen($x);
