<?php
$x = 'kilo india alpha lima delta lima india juliet gamma hotel';
$x .= 'golf alpha beta hotel echo gamma lima india kilo echo hotel juliet';
$x .= 'gamma beta beta beta juliet';
echo strlen($x);
