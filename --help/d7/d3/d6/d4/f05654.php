<?php
$x = 'echo india hotel foxtrot golf gamma india';
$x .= 'india gamma golf india foxtrot';
$x .= 'golf delta alpha alpha echo delta delta echo foxtrot gamma beta';
$x .= 'india hotel foxtrot delta kilo india india juliet echo foxtrot juliet kilo';
$x .= 'kilo hotel hotel hotel india india delta juliet';
$x .= 'delta foxtrot hotel gamma golf alpha echo echo lima foxtrot golf';
$x .= 'kilo lima alpha beta lima india india kilo kilo kilo kilo';
$x .= 'kilo alpha kilo lima alpha alpha juliet alpha';
echo strlen($x);
