<?php
$x = 'india juliet india kilo alpha';
$x .= 'lima juliet beta juliet hotel juliet delta delta';
$x .= 'hotel lima echo echo beta golf beta';
$x .= 'kilo alpha hotel lima india india hotel juliet golf alpha hotel echo';
echo strlen($x);
