<?php
$x = 'echo echo echo india beta foxtrot juliet kilo lima golf beta echo';
$x .= 'hotel lima lima gamma gamma india hotel india india';
$x .= 'alpha juliet india echo golf juliet delta kilo india juliet juliet beta';
$x .= 'hotel lima india golf echo alpha';
$x .= 'kilo kilo hotel gamma echo foxtrot juliet alpha foxtrot hotel';
$x .= 'alpha golf delta gamma gamma gamma hotel golf lima delta lima';
$x .= 'gamma kilo india india lima india alpha';
$x .= 'gamma delta lima lima lima echo alpha hotel lima golf';
$x .= 'hotel juliet alpha echo india gamma';
echo strlen($x);
