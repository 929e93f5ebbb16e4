<?php
$x = 'delta juliet lima golf delta juliet echo hotel alpha kilo';
$x .= 'alpha juliet golf alpha kilo';
$x .= 'lima golf kilo lima india juliet india echo juliet beta lima beta';
$x .= 'echo gamma beta echo foxtrot gamma juliet foxtrot juliet lima alpha';
$x .= 'echo delta india echo lima delta delta';
$x .= 'kilo india juliet gamma gamma kilo gamma india gamma alpha delta';
echo strlen($x);
