<?php
$x = 'gamma foxtrot foxtrot golf foxtrot hotel beta alpha lima lima';
$x .= 'echo beta echo kilo delta india juliet hotel juliet india echo foxtrot';
$x .= 'beta echo kilo beta lima echo beta gamma alpha beta';
$x .= 'juliet gamma alpha hotel foxtrot';
$x .= 'foxtrot india echo foxtrot golf echo delta delta kilo gamma kilo';
$x .= 'lima india alpha golf lima beta delta golf lima golf foxtrot beta';
$x .= 'kilo delta golf foxtrot';
$x .= 'foxtrot india india alpha hotel foxtrot kilo';
$x .= 'india echo juliet beta';
$x .= 'foxtrot echo lima delta juliet';
$x .= 'delta alpha india kilo echo alpha beta echo juliet';
echo strlen($x);
