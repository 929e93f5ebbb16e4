<?php
$x = 'foxtrot kilo india lima india kilo india india';
$x .= 'juliet lima hotel alpha india alpha gamma beta delta';
$x .= 'gamma hotel hotel alpha';
$x .= 'delta foxtrot echo hotel golf echo';
$x .= 'golf delta lima kilo juliet';
$x .= 'juliet lima echo india';
$x .= 'hotel lima india';
$x .= 'delta lima beta gamma hotel juliet gamma';
$x .= 'juliet lima india beta foxtrot beta india alpha';
$x .= 'alpha juliet juliet kilo echo';
$x .= 'alpha beta foxtrot echo';
$x .= 'delta foxtrot golf beta echo delta echo';
$x .= 'hotel juliet alpha hotel kilo gamma beta alpha beta golf golf';
echo strlen($x);
