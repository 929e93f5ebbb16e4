<?php
$x = 'echo beta kilo beta foxtrot alpha beta juliet lima india echo alpha';
$x .= 'golf foxtrot juliet golf alpha beta echo india';
$x .= 'foxtrot beta kilo hotel india kilo';
$x .= 'delta delta golf echo india gamma kilo echo lima india';
$x .= 'juliet gamma juliet golf hotel golf india echo';
echo strlen($x);
