<?php
$x = 'alpha india hotel juliet foxtrot golf golf echo alpha';
$x .= 'foxtrot kilo foxtrot lima delta lima hotel';
$x .= 'beta juliet gamma';
$x .= 'juliet hotel echo kilo lima echo india';
$x .= 'kilo gamma india juliet india lima golf juliet india';
$x .= 'alpha beta india golf';
$x .= 'beta beta delta alpha foxtrot beta beta echo hotel beta';
$x .= 'delta beta golf juliet golf';
$x .= 'delta juliet delta gamma india delta';
$x .= 'gamma hotel golf juliet foxtrot alpha alpha juliet';
$x .= 'juliet golf gamma echo golf india golf golf kilo echo';
$x .= 'kilo gamma beta';
$x .= 'alpha lima gamma india delta hotel golf alpha';
echo strlen($x);
