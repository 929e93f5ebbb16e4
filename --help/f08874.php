<?php
$x = 'lima alpha lima beta lima beta delta';
$x .= 'lima beta foxtrot lima delta hotel golf alpha';
$x .= 'lima india golf golf gamma beta';
$x .= 'gamma gamma delta golf gamma kilo golf india foxtrot';
echo strlen($x);
