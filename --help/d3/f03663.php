<?php
$x = 'alpha juliet hotel juliet foxtrot foxtrot juliet echo lima beta hotel';
$x .= 'foxtrot delta juliet delta delta hotel beta india echo beta';
$x .= 'gamma beta beta india foxtrot gamma juliet';
$x .= 'hotel juliet alpha echo lima alpha beta';
$x .= 'delta gamma lima kilo alpha echo';
$x .= 'foxtrot golf delta';
echo strlen($x);
