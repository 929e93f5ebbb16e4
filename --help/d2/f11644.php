<?php
$x = 'lima alpha kilo juliet';
$x .= 'foxtrot juliet beta beta juliet golf';
$x .= 'delta foxtrot gamma gamma';
$x .= 'foxtrot foxtrot kilo kilo';
$x .= 'foxtrot india lima beta hotel';
$x .= 'golf delta beta beta echo';
$x .= 'alpha foxtrot delta';
$x .= 'delta gamma foxtrot india alpha delta foxtrot juliet alpha beta delta juliet';
$x .= 'echo lima beta kilo juliet echo golf hotel golf gamma hotel beta';
$x .= 'kilo beta foxtrot delta juliet hotel beta juliet gamma beta echo';
echo strlen($x);
