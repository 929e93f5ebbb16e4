<?php
$x = 'lima delta hotel gamma alpha gamma alpha lima';
$x .= 'juliet india foxtrot delta golf lima india hotel kilo foxtrot echo';
$x .= 'hotel beta india golf gamma';
$x .= 'echo gamma juliet juliet';
$x .= 'hotel foxtrot echo alpha beta juliet hotel echo beta lima echo';
$x .= 'delta echo echo delta';
$x .= 'golf alpha echo india lima';
$x .= 'hotel golf juliet juliet';
$x .= 'kilo india alpha alpha kilo foxtrot';
$x .= 'lima foxtrot india golf alpha india';
echo strlen($x);
