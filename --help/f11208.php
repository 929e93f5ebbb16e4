<?php
$x = 'lima echo echo';
$x .= 'juliet india india golf juliet beta lima beta gamma india juliet';
$x .= 'beta delta beta india';
$x .= 'india beta golf kilo kilo echo';
$x .= 'delta delta delta beta beta';
$x .= 'gamma india hotel alpha foxtrot lima alpha golf alpha india kilo';
$x .= 'alpha beta juliet alpha kilo kilo echo';
$x .= 'lima kilo foxtrot gamma india delta alpha';
$x .= 'beta lima kilo lima foxtrot beta hotel kilo lima echo india beta';
$x .= 'foxtrot foxtrot foxtrot golf golf golf lima';
$x .= 'lima hotel juliet alpha lima hotel echo echo india';
$x .= 'kilo hotel beta';
$x .= 'india india juliet foxtrot india foxtrot beta kilo alpha echo';
$x .= 'alpha echo echo juliet golf india echo';
echo strlen($x);
