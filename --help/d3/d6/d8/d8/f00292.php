<?php
$x = 'juliet india gamma golf alpha juliet';
$x .= 'gamma golf echo foxtrot';
$x .= 'india gamma kilo juliet foxtrot delta delta foxtrot lima juliet echo';
$x .= 'golf echo hotel hotel beta kilo beta beta beta juliet delta';
$x .= 'juliet foxtrot hotel gamma lima hotel lima india india echo lima';
$x .= 'foxtrot juliet golf golf beta india delta delta hotel gamma golf';
$x .= 'juliet golf delta golf';
$x .= 'india foxtrot kilo echo india golf india foxtrot foxtrot';
$x .= 'delta golf india golf';
$x .= 'delta echo foxtrot hotel';
$x .= 'juliet lima hotel golf beta foxtrot';
$x .= 'kilo kilo golf juliet echo india golf delta';
$x .= 'alpha delta alpha juliet lima golf';
$x .= 'foxtrot lima beta hotel';
$x .= 'echo foxtrot juliet golf india';
$x .= 'india kilo india golf gamma alpha golf echo';
echo strlen($x);
