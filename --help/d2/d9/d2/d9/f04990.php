<?php
$x = 'hotel india alpha delta gamma lima golf delta lima lima';
$x .= 'gamma india hotel echo gamma hotel india kilo beta';
$x .= 'gamma delta india';
echo strlen($x);
