<?php
// Loops and recursion that only the run's limits end.
function r($n) { return r($n + 1); }
$s = 'x';
l: $s .= $s; $a[] = $s; if (strlen($s) < 1) { goto l; }
while (true) { $i = ($i ?? 0) + 1; if ($i > 100000000) break; }
r(0);
x: goto x;
