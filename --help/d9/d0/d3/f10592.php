<?php
$x = 'echo foxtrot india juliet foxtrot hotel india kilo';
$x .= 'golf beta kilo india kilo kilo beta beta india';
$x .= 'beta india delta';
$x .= 'golf foxtrot kilo juliet foxtrot gamma echo golf';
$x .= 'foxtrot golf golf kilo india delta beta echo echo lima';
$x .= 'foxtrot juliet beta beta echo alpha kilo echo gamma hotel beta';
$x .= 'golf golf echo echo gamma juliet echo juliet';
$x .= 'delta beta beta gamma delta beta india juliet juliet';
$x .= 'juliet foxtrot beta foxtrot india hotel lima alpha hotel gamma delta';
$x .= 'gamma alpha echo foxtrot';
$x .= 'echo foxtrot echo india hotel kilo';
$x .= 'gamma golf india';
echo strlen($x);
