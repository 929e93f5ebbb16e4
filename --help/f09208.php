<?php
$x = 'echo india delta beta kilo gamma juliet juliet';
$x .= 'gamma hotel lima delta golf lima';
$x .= 'echo hotel alpha india kilo beta delta juliet juliet delta gamma beta';
$x .= 'lima beta hotel echo';
$x .= 'hotel beta delta alpha lima beta alpha gamma';
$x .= 'juliet echo lima';
echo strlen($x);
