<?php
$x = 'beta hotel alpha hotel lima golf echo hotel alpha gamma kilo beta';
$x .= 'foxtrot juliet golf';
$x .= 'juliet echo foxtrot hotel';
$x .= 'juliet india foxtrot hotel beta';
$x .= 'kilo foxtrot echo lima echo lima foxtrot kilo gamma beta alpha';
$x .= 'juliet juliet delta alpha golf juliet beta lima echo';
$x .= 'delta kilo lima kilo juliet delta';
$x .= 'echo kilo delta gamma juliet kilo gamma golf alpha beta';
$x .= 'lima gamma alpha gamma lima echo';
$x .= 'hotel gamma hotel lima india hotel echo lima juliet kilo';
$x .= 'juliet india golf';
echo strlen($x);
