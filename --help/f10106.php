<?php
$x = 'echo foxtrot golf alpha kilo delta';
$x .= 'hotel lima alpha india kilo foxtrot alpha gamma gamma echo alpha kilo';
$x .= 'india gamma echo beta gamma kilo';
$x .= 'lima foxtrot golf foxtrot gamma gamma india golf';
$x .= 'delta lima foxtrot beta delta';
$x .= 'india lima beta india golf';
$x .= 'lima kilo foxtrot hotel beta kilo lima delta beta';
$x .= 'juliet kilo beta echo india india hotel alpha lima kilo foxtrot india';
$x .= 'beta kilo lima';
$x .= 'foxtrot delta beta beta juliet india beta delta foxtrot';
echo strlen($x);
