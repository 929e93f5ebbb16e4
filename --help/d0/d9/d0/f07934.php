<?php
$x = 'foxtrot beta lima gamma';
$x .= 'echo kilo beta beta india alpha kilo';
$x .= 'lima echo foxtrot';
$x .= 'golf hotel alpha golf beta';
$x .= 'lima echo echo india foxtrot lima lima lima golf echo';
$x .= 'golf kilo juliet alpha india golf echo hotel echo india beta foxtrot';
$x .= 'echo lima alpha';
$x .= 'juliet beta foxtrot delta india';
$x .= 'beta india golf india kilo india';
$x .= 'foxtrot echo india juliet juliet kilo golf kilo alpha india';
$x .= 'hotel kilo india hotel echo gamma hotel lima alpha india lima golf';
echo strlen($x);
