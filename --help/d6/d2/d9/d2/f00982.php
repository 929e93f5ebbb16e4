<?php
$x = 'alpha hotel alpha foxtrot hotel foxtrot juliet echo';
$x .= 'hotel india delta echo india kilo foxtrot golf delta';
$x .= 'delta lima beta';
$x .= 'india india india lima gamma';
$x .= 'beta lima juliet beta delta india lima golf';
$x .= 'juliet golf alpha delta gamma delta kilo golf echo lima alpha golf';
$x .= 'echo india india beta delta lima beta hotel';
$x .= 'lima echo golf juliet kilo juliet golf gamma india alpha hotel';
$x .= 'kilo kilo echo beta hotel kilo lima juliet foxtrot kilo kilo';
echo strlen($x);
