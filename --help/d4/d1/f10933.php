<?php
$x = 'foxtrot beta echo hotel kilo juliet echo beta';
$x .= 'hotel juliet golf gamma';
$x .= 'foxtrot foxtrot kilo delta golf delta foxtrot gamma';
$x .= 'foxtrot beta hotel lima hotel golf';
$x .= 'india lima foxtrot echo golf foxtrot echo gamma gamma gamma kilo';
$x .= 'juliet kilo echo gamma kilo kilo';
$x .= 'juliet echo foxtrot gamma alpha golf alpha india alpha';
$x .= 'delta alpha india echo delta foxtrot foxtrot golf gamma';
$x .= 'golf india golf alpha lima echo delta delta kilo kilo gamma echo';
$x .= 'juliet gamma delta foxtrot juliet india';
$x .= 'lima golf hotel gamma alpha india india beta lima hotel beta';
$x .= 'alpha kilo beta lima kilo';
$x .= 'echo hotel golf lima gamma lima india gamma hotel hotel foxtrot';
echo strlen($x);
