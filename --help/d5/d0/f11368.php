<?php
$x = 'alpha hotel foxtrot india lima golf india';
$x .= 'beta golf kilo gamma golf juliet';
$x .= 'echo lima kilo';
$x .= 'alpha beta gamma gamma alpha';
$x .= 'hotel gamma echo echo foxtrot lima delta hotel india';
$x .= 'lima foxtrot golf delta';
$x .= 'lima kilo golf lima';
echo strlen($x);
