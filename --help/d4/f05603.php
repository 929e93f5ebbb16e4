<?php
$x = 'beta hotel beta juliet gamma alpha gamma juliet';
$x .= 'foxtrot juliet echo india delta foxtrot foxtrot gamma alpha india';
$x .= 'juliet beta beta juliet echo beta';
$x .= 'gamma beta beta kilo kilo foxtrot lima hotel';
$x .= 'golf golf beta beta juliet kilo';
$x .= 'kilo lima beta delta beta delta gamma juliet delta kilo golf gamma';
$x .= 'echo golf alpha hotel foxtrot gamma beta gamma beta';
$x .= 'golf alpha india gamma echo';
$x .= 'alpha juliet golf india';
$x .= 'beta india kilo beta kilo hotel beta kilo beta echo';
echo strlen($x);
