<?php
$x = 'juliet alpha kilo kilo alpha beta';
$x .= 'hotel kilo alpha lima beta beta lima juliet juliet india';
$x .= 'delta gamma beta india beta india india lima alpha';
$x .= 'delta hotel golf hotel alpha india india delta kilo juliet';
$x .= 'alpha gamma kilo';
$x .= 'golf delta lima kilo juliet foxtrot india alpha india foxtrot';
$x .= 'golf juliet foxtrot india gamma india foxtrot lima lima echo';
$x .= 'lima hotel juliet juliet echo echo';
$x .= 'echo juliet delta';
$x .= 'delta beta golf foxtrot juliet india alpha delta hotel alpha hotel';
$x .= 'lima alpha india juliet foxtrot gamma beta echo juliet';
$x .= 'echo kilo echo india kilo juliet delta lima delta beta';
echo strlen($x);
