<?php
$x = 'kilo kilo juliet gamma india echo juliet india';
$x .= 'gamma lima india foxtrot alpha alpha echo';
$x .= 'echo echo golf alpha hotel juliet hotel alpha beta beta delta kilo';
$x .= 'beta foxtrot beta kilo echo foxtrot';
$x .= 'delta gamma hotel kilo kilo lima golf foxtrot gamma kilo';
echo strlen($x);
