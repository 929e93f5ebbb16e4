<?php
$x = 'juliet gamma echo beta golf hotel india golf india juliet gamma';
$x .= 'gamma gamma juliet india foxtrot hotel echo golf beta juliet delta';
$x .= 'lima gamma delta golf india';
$x .= 'india hotel india gamma echo delta hotel echo';
$x .= 'delta foxtrot alpha kilo beta foxtrot hotel beta golf beta india';
$x .= 'delta gamma beta echo beta echo foxtrot hotel foxtrot';
$x .= 'gamma lima echo echo golf';
$x .= 'juliet india kilo gamma golf beta kilo kilo';
$x .= 'delta delta delta india foxtrot lima golf';
$x .= 'echo beta echo golf kilo delta foxtrot alpha alpha';
$x .= 'juliet alpha foxtrot kilo kilo hotel golf golf juliet echo lima echo';
$x .= 'gamma golf delta delta delta foxtrot lima lima delta delta';
$x .= 'beta hotel kilo delta foxtrot lima india gamma juliet';
$x .= 'lima hotel kilo beta gamma delta golf golf delta kilo';
$x .= 'golf hotel foxtrot lima delta foxtrot golf delta gamma';
echo strlen($x);
