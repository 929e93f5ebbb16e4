<?php
$x = 'beta hotel alpha echo kilo';
$x .= 'lima gamma india india lima delta beta golf echo';
$x .= 'foxtrot lima echo delta foxtrot delta kilo lima gamma hotel kilo beta';
$x .= 'alpha kilo foxtrot echo alpha kilo kilo gamma juliet delta india';
$x .= 'beta lima echo';
$x .= 'india hotel hotel kilo';
$x .= 'kilo golf echo india hotel echo';
$x .= 'alpha alpha kilo kilo foxtrot juliet kilo india beta alpha';
$x .= 'foxtrot foxtrot hotel hotel lima lima delta echo';
$x .= 'delta foxtrot hotel hotel juliet foxtrot';
$x .= 'golf alpha golf hotel india';
$x .= 'lima echo gamma lima juliet alpha';
echo strlen($x);
