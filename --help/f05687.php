<?php
$x = 'india gamma india golf';
$x .= 'foxtrot lima echo';
$x .= 'kilo beta echo echo gamma kilo juliet beta echo hotel juliet';
$x .= 'delta alpha delta foxtrot echo delta juliet juliet foxtrot delta';
$x .= 'delta kilo delta india';
$x .= 'gamma lima india india';
$x .= 'gamma lima echo lima';
$x .= 'gamma hotel golf alpha beta hotel gamma delta gamma delta';
$x .= 'echo alpha lima echo alpha gamma juliet juliet beta golf hotel gamma';
$x .= 'golf hotel alpha alpha juliet echo';
$x .= 'echo lima lima beta';
$x .= 'juliet delta gamma juliet gamma golf beta delta lima hotel india';
$x .= 'juliet delta hotel gamma echo';
$x .= 'delta juliet kilo golf hotel lima';
$x .= 'gamma gamma juliet foxtrot gamma alpha golf india hotel kilo';
$x .= 'echo india india gamma beta beta gamma delta';
$x .= 'echo foxtrot delta juliet';
echo strlen($x);
