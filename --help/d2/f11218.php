<?php
$x = 'beta alpha juliet gamma alpha kilo';
$x .= 'lima alpha india foxtrot golf golf echo kilo golf';
$x .= 'echo golf alpha india india echo lima';
$x .= 'india juliet foxtrot india lima golf foxtrot beta';
$x .= 'beta alpha echo beta lima echo kilo echo alpha lima';
echo strlen($x);
