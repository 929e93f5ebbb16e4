<?php
$x = 'foxtrot delta alpha';
$x .= 'lima alpha lima';
$x .= 'hotel echo lima golf juliet delta golf kilo echo india';
$x .= 'juliet hotel alpha delta lima delta';
echo strlen($x);
