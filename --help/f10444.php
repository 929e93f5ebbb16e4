<?php
$x = 'kilo juliet delta beta delta kilo';
$x .= 'delta alpha beta echo golf alpha hotel juliet';
$x .= 'echo foxtrot delta lima beta golf foxtrot juliet';
$x .= 'hotel juliet india lima delta';
echo strlen($x);
