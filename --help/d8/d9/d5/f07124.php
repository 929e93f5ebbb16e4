<?php
$x = 'echo juliet foxtrot beta golf kilo alpha kilo beta';
$x .= 'echo kilo hotel beta delta delta hotel golf';
$x .= 'foxtrot gamma hotel alpha beta juliet';
$x .= 'india lima alpha';
$x .= 'echo gamma golf echo india india hotel golf beta';
$x .= 'hotel golf beta alpha beta gamma gamma juliet alpha lima alpha';
$x .= 'gamma beta kilo delta delta delta lima';
$x .= 'india lima india delta hotel';
$x .= 'beta kilo hotel lima echo echo';
$x .= 'gamma kilo alpha juliet lima lima delta gamma india juliet';
$x .= 'gamma hotel hotel lima hotel echo';
$x .= 'golf golf juliet';
$x .= 'alpha india hotel beta india alpha';
$x .= 'echo juliet gamma echo gamma india delta';
$x .= 'foxtrot kilo echo juliet delta echo';
$x .= 'echo lima alpha beta foxtrot';
echo strlen($x);
