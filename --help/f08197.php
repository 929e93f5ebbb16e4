<?php
$x = 'kilo echo gamma lima alpha';
$x .= 'foxtrot golf alpha';
$x .= 'juliet golf foxtrot kilo juliet kilo gamma';
$x .= 'juliet foxtrot juliet delta delta golf beta delta lima foxtrot foxtrot';
$x .= 'golf delta gamma kilo beta echo juliet kilo juliet';
$x .= 'beta echo delta india';
echo strlen($x);
