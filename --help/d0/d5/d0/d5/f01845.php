<?php
$x = 'india gamma kilo echo lima india delta lima delta gamma';
$x .= 'echo gamma echo echo echo gamma beta alpha hotel golf beta';
$x .= 'india beta foxtrot beta lima lima alpha india hotel';
$x .= 'lima delta foxtrot hotel lima echo hotel';
$x .= 'delta kilo golf lima delta foxtrot india beta delta foxtrot juliet kilo';
$x .= 'lima delta lima gamma golf hotel juliet lima beta delta';
$x .= 'golf india gamma gamma beta hotel hotel beta lima echo juliet india';
$x .= 'delta juliet lima echo juliet kilo lima';
$x .= 'echo hotel india lima delta';
echo strlen($x);
