<?php
$x = 'india alpha juliet juliet gamma';
$x .= 'hotel golf golf hotel gamma delta lima kilo kilo echo';
$x .= 'delta kilo gamma gamma echo alpha lima echo foxtrot gamma kilo';
$x .= 'delta echo gamma';
$x .= 'alpha kilo lima golf kilo hotel india echo hotel lima';
$x .= 'echo delta hotel echo beta alpha';
$x .= 'juliet hotel beta delta';
$x .= 'india gamma golf echo echo foxtrot golf';
$x .= 'alpha golf alpha beta delta';
$x .= 'juliet lima beta india juliet';
$x .= 'gamma gamma foxtrot foxtrot';
$x .= 'kilo golf golf gamma lima golf kilo beta hotel juliet alpha lima';
echo strlen($x);
