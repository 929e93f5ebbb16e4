<?php
$x = 'hotel golf juliet alpha kilo india';
$x .= 'gamma alpha golf foxtrot golf alpha';
echo strlen($x);
