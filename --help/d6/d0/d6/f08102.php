<?php
$x = 'india gamma india beta lima kilo india hotel foxtrot juliet';
$x .= 'alpha foxtrot foxtrot hotel beta';
$x .= 'foxtrot echo echo hotel india lima';
$x .= 'gamma beta golf alpha kilo kilo beta kilo india alpha';
$x .= 'echo juliet india echo lima golf alpha';
$x .= 'foxtrot lima lima india echo beta kilo lima gamma alpha delta';
echo strlen($x);
