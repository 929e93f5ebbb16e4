<?php
$x = 'kilo delta foxtrot foxtrot lima';
$x .= 'gamma alpha lima india juliet golf echo foxtrot lima lima beta';
$x .= 'gamma beta lima beta india hotel';
$x .= 'alpha foxtrot alpha delta beta echo golf beta beta lima';
$x .= 'lima echo juliet golf beta india';
$x .= 'echo gamma india hotel foxtrot golf india gamma hotel';
$x .= 'golf hotel lima gamma beta';
echo strlen($x);
