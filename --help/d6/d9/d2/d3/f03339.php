<?php
$x = 'foxtrot lima india india kilo echo delta kilo gamma delta beta lima';
$x .= 'kilo kilo kilo hotel kilo india';
$x .= 'hotel lima hotel alpha lima gamma india juliet';
$x .= 'beta foxtrot juliet';
$x .= 'juliet kilo kilo beta gamma foxtrot beta lima kilo beta delta';
$x .= 'foxtrot echo echo delta india hotel india juliet';
$x .= 'echo juliet delta india golf beta hotel lima golf india echo';
$x .= 'lima golf foxtrot';
$x .= 'kilo kilo juliet beta foxtrot gamma';
$x .= 'golf beta foxtrot foxtrot echo hotel kilo foxtrot gamma beta kilo delta';
$x .= 'kilo golf beta echo echo delta lima';
$x .= 'kilo beta gamma delta';
$x .= 'delta hotel juliet echo';
$x .= 'echo delta alpha';
$x .= 'india juliet gamma india lima';
echo strlen($x);
