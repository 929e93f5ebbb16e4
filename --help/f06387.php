<?php
$x = 'hotel golf echo golf juliet';
$x .= 'delta foxtrot golf hotel kilo';
$x .= 'juliet alpha hotel lima lima juliet juliet lima';
$x .= 'alpha golf gamma lima beta golf';
$x .= 'gamma beta gamma';
$x .= 'echo lima hotel foxtrot beta india juliet delta beta delta beta delta';
$x .= 'lima echo gamma foxtrot';
$x .= 'echo alpha juliet kilo alpha delta kilo india echo hotel india';
$x .= 'delta lima gamma echo beta';
$x .= 'delta beta kilo delta hotel juliet';
echo strlen($x);
