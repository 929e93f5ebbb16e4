<?php
$x = 'beta beta alpha golf golf alpha india beta kilo';
$x .= 'juliet india golf india foxtrot india echo lima kilo';
$x .= 'kilo gamma hotel india hotel beta hotel lima alpha';
$x .= 'hotel foxtrot gamma india delta kilo echo lima gamma lima delta hotel';
$x .= 'alpha gamma foxtrot gamma alpha juliet lima foxtrot gamma kilo';
$x .= 'kilo foxtrot lima';
$x .= 'hotel echo lima juliet delta';
$x .= 'juliet gamma golf delta beta alpha india echo delta echo alpha echo';
$x .= 'echo echo kilo beta juliet';
$x .= 'lima juliet kilo india lima kilo alpha';
$x .= 'golf juliet hotel kilo gamma gamma kilo kilo echo foxtrot hotel';
$x .= 'golf alpha india juliet hotel hotel golf delta alpha delta';
$x .= 'foxtrot foxtrot delta golf kilo gamma gamma echo';
$x .= 'hotel gamma juliet foxtrot lima gamma alpha echo';
echo strlen($x);
