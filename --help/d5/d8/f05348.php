<?php
$x = 'hotel golf india kilo foxtrot foxtrot india juliet hotel lima alpha';
$x .= 'foxtrot alpha alpha juliet alpha india hotel alpha';
$x .= 'alpha beta alpha';
$x .= 'lima beta echo hotel lima alpha delta';
$x .= 'hotel kilo india foxtrot gamma echo foxtrot';
echo strlen($x);
