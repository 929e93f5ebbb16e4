<?php
$x = 'foxtrot alpha golf kilo india gamma india juliet beta kilo';
$x .= 'beta echo golf delta gamma kilo hotel kilo gamma kilo hotel gamma';
$x .= 'juliet juliet golf kilo hotel juliet juliet';
$x .= 'kilo lima kilo india kilo india echo gamma alpha';
$x .= 'echo lima beta juliet echo gamma delta hotel';
$x .= 'kilo echo hotel golf gamma';
$x .= 'lima india hotel juliet kilo india beta lima';
echo strlen($x);
