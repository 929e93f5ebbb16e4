<?php
$x = 'juliet delta india kilo kilo echo kilo india foxtrot juliet';
$x .= 'delta foxtrot gamma lima hotel alpha golf hotel golf lima echo india';
$x .= 'juliet india gamma lima golf beta delta lima alpha echo';
$x .= 'delta lima kilo gamma beta kilo';
$x .= 'lima foxtrot foxtrot india beta echo delta foxtrot lima echo hotel hotel';
$x .= 'hotel lima gamma delta delta hotel beta alpha india hotel foxtrot';
$x .= 'juliet kilo kilo juliet';
$x .= 'kilo delta kilo delta foxtrot beta echo foxtrot';
$x .= 'gamma delta gamma kilo golf alpha gamma juliet';
$x .= 'juliet juliet golf hotel india gamma kilo golf foxtrot india india delta';
echo strlen($x);
