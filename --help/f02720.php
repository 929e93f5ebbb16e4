<?php
$x = 'hotel golf foxtrot alpha beta india beta juliet';
$x .= 'gamma gamma kilo beta lima juliet';
$x .= 'echo beta foxtrot juliet golf gamma echo hotel';
$x .= 'lima foxtrot lima kilo foxtrot juliet golf alpha juliet';
$x .= 'echo echo delta alpha';
echo strlen($x);
