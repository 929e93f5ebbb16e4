<?php
$x = 'hotel hotel foxtrot golf delta delta delta alpha lima india';
$x .= 'lima echo alpha alpha beta delta foxtrot hotel';
$x .= 'delta alpha golf hotel india golf juliet hotel kilo india foxtrot lima';
$x .= 'echo lima lima lima hotel beta';
$x .= 'gamma echo juliet foxtrot india';
$x .= 'hotel golf alpha golf lima beta echo';
$x .= 'delta echo juliet delta lima gamma beta juliet foxtrot golf beta golf';
echo strlen($x);
