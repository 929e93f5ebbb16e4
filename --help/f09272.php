<?php
$x = 'golf delta alpha hotel foxtrot';
$x .= 'kilo echo lima foxtrot juliet alpha lima juliet';
$x .= 'gamma echo hotel hotel alpha beta';
$x .= 'alpha hotel golf foxtrot delta hotel hotel beta hotel golf golf echo';
$x .= 'echo beta beta';
$x .= 'gamma delta alpha kilo kilo kilo india';
echo strlen($x);
