<?php
$x = 'alpha golf kilo kilo delta gamma golf golf kilo lima lima';
$x .= 'juliet juliet india hotel alpha juliet gamma';
$x .= 'delta kilo foxtrot echo gamma juliet echo kilo echo';
$x .= 'kilo foxtrot foxtrot lima hotel lima';
$x .= 'beta kilo india gamma golf india india india foxtrot';
$x .= 'alpha gamma india juliet foxtrot';
$x .= 'golf alpha juliet juliet';
$x .= 'alpha juliet kilo india lima echo india alpha echo';
$x .= 'delta delta echo juliet';
$x .= 'india foxtrot india hotel alpha';
$x .= 'india beta gamma echo gamma alpha echo';
$x .= 'delta beta golf delta';
$x .= 'lima kilo alpha lima';
$x .= 'golf delta delta india alpha beta foxtrot';
echo strlen($x);
