<?php
$x = 'gamma india kilo gamma alpha kilo lima golf';
$x .= 'kilo echo alpha lima echo juliet gamma alpha beta gamma juliet lima';
$x .= 'lima foxtrot alpha golf golf echo hotel india juliet';
$x .= 'beta echo golf beta delta lima delta';
$x .= 'juliet alpha juliet alpha foxtrot delta beta juliet';
$x .= 'beta echo golf';
$x .= 'golf echo echo delta';
echo strlen($x);
