<?php
$x = 'foxtrot gamma delta gamma gamma beta delta delta';
$x .= 'kilo echo golf juliet hotel echo india';
$x .= 'echo hotel kilo gamma golf hotel lima';
$x .= 'hotel golf lima echo beta echo beta';
$x .= 'kilo echo lima gamma alpha golf juliet beta';
$x .= 'gamma golf beta kilo';
$x .= 'gamma beta juliet india alpha';
$x .= 'alpha beta beta';
$x .= 'india foxtrot delta echo gamma beta alpha beta hotel hotel juliet';
echo strlen($x);
