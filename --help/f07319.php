<?php
$x = 'india beta juliet lima juliet lima alpha';
$x .= 'gamma kilo india lima echo echo india india hotel echo foxtrot lima';
$x .= 'echo echo golf hotel echo foxtrot juliet';
$x .= 'lima hotel gamma india beta echo india india';
echo strlen($x);
