<?php
$x = 'delta juliet hotel juliet';
$x .= 'hotel alpha beta india kilo india alpha kilo india';
$x .= 'alpha golf golf juliet kilo alpha kilo lima beta';
echo strlen($x);
