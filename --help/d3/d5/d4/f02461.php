<?php
$x = 'juliet delta gamma gamma gamma india echo alpha gamma golf echo hotel';
$x .= 'alpha juliet golf kilo gamma golf echo juliet foxtrot';
$x .= 'alpha alpha kilo golf golf alpha beta kilo kilo kilo gamma gamma';
$x .= 'lima india juliet';
$x .= 'beta beta india';
$x .= 'lima kilo echo';
echo strlen($x);
