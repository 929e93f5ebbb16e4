<?php
$x = 'india beta echo golf echo foxtrot';
$x .= 'india beta juliet juliet beta hotel alpha golf foxtrot';
$x .= 'alpha kilo kilo hotel lima beta juliet';
$x .= 'delta golf beta beta foxtrot foxtrot foxtrot hotel beta';
$x .= 'golf delta juliet juliet';
$x .= 'echo delta alpha hotel';
$x .= 'lima gamma echo juliet golf alpha juliet gamma delta echo lima';
echo strlen($x);
