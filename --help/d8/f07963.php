<?php
$x = 'delta golf india lima kilo foxtrot india india lima echo alpha golf';
$x .= 'juliet juliet india golf alpha kilo hotel beta delta hotel beta';
$x .= 'hotel india kilo echo delta delta beta';
$x .= 'echo india kilo kilo echo india kilo foxtrot juliet gamma';
$x .= 'foxtrot lima foxtrot gamma foxtrot delta india juliet';
$x .= 'lima echo kilo beta alpha foxtrot gamma echo lima delta juliet delta';
$x .= 'alpha juliet kilo beta india kilo hotel kilo gamma delta';
$x .= 'juliet juliet echo echo alpha india';
$x .= 'foxtrot alpha gamma';
$x .= 'juliet gamma alpha';
$x .= 'echo hotel lima juliet delta kilo';
$x .= 'lima india echo beta delta echo golf kilo gamma juliet lima juliet';
$x .= 'hotel beta india delta hotel india beta delta juliet lima golf';
$x .= 'india echo kilo gamma golf india hotel beta juliet echo';
$x .= 'alpha gamma delta golf india echo';
$x .= 'kilo echo alpha echo delta gamma kilo gamma lima india india echo';
echo strlen($x);
