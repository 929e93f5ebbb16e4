<?php
$x = 'foxtrot hotel echo foxtrot juliet echo alpha alpha gamma gamma golf beta';
$x .= 'delta india kilo hotel echo foxtrot lima golf';
$x .= 'kilo delta juliet kilo foxtrot golf alpha kilo golf echo beta lima';
$x .= 'alpha juliet beta delta kilo india gamma india juliet golf';
$x .= 'foxtrot delta hotel';
$x .= 'golf gamma gamma alpha gamma alpha beta hotel golf india juliet';
echo strlen($x);
