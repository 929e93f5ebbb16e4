<?php
$x = 'india hotel beta';
$x .= 'alpha lima gamma foxtrot golf lima delta beta juliet';
$x .= 'foxtrot foxtrot echo golf';
$x .= 'juliet juliet hotel golf';
$x .= 'juliet foxtrot golf beta juliet hotel echo alpha';
$x .= 'kilo juliet alpha echo';
$x .= 'echo lima delta india hotel india india';
$x .= 'beta delta golf lima lima beta';
$x .= 'beta beta kilo india india foxtrot';
$x .= 'india lima hotel echo lima golf echo beta golf lima foxtrot echo';
$x .= 'echo india juliet delta hotel hotel beta echo juliet';
echo strlen($x);
