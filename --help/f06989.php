<?php
$x = 'echo foxtrot juliet alpha juliet';
$x .= 'lima echo foxtrot gamma india gamma golf gamma kilo juliet india lima';
$x .= 'hotel beta golf gamma hotel juliet juliet juliet echo beta kilo delta';
$x .= 'gamma echo juliet golf hotel juliet beta delta lima lima';
$x .= 'foxtrot beta echo lima foxtrot india';
$x .= 'delta beta echo echo juliet beta delta delta beta echo beta golf';
$x .= 'kilo hotel india kilo golf hotel kilo juliet';
$x .= 'kilo gamma golf india kilo echo';
$x .= 'gamma hotel kilo hotel juliet golf beta delta kilo beta beta delta';
$x .= 'foxtrot delta lima foxtrot kilo gamma juliet kilo golf';
$x .= 'lima hotel gamma alpha delta delta gamma hotel';
$x .= 'hotel hotel echo lima juliet golf beta';
$x .= 'golf foxtrot juliet kilo beta lima alpha';
$x .= 'lima foxtrot foxtrot';
$x .= 'lima kilo juliet delta hotel beta echo';
echo strlen($x);
