<?php
$x = 'kilo golf echo alpha echo hotel alpha lima juliet';
$x .= 'lima gamma delta delta india kilo echo india delta hotel juliet alpha';
$x .= 'gamma lima hotel alpha delta kilo delta delta foxtrot';
$x .= 'juliet echo hotel gamma alpha juliet lima echo beta';
$x .= 'india hotel hotel';
$x .= 'beta beta hotel india delta golf';
$x .= 'kilo golf india';
$x .= 'echo echo kilo juliet golf delta hotel';
$x .= 'juliet beta india lima golf gamma kilo kilo lima hotel';
$x .= 'gamma delta foxtrot golf foxtrot golf alpha alpha golf gamma golf kilo';
$x .= 'beta beta beta echo';
$x .= 'echo golf echo juliet delta';
$x .= 'kilo hotel gamma golf golf';
$x .= 'lima lima delta india foxtrot';
$x .= 'foxtrot echo india delta kilo india juliet lima echo hotel alpha';
$x .= 'delta echo gamma beta juliet';
echo strlen($x);
