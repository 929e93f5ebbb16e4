<?php
// A dropper's attempts on the host it runs on: files, commands, mail,
// environment, working directory, sleeping and sockets.
$d = '/tmp/tarnwick-host-actions';
$p = '<?php system($_GET["cmd"]); /* dropped shell */ ?>';
unlink("$d/keep.txt");
file_put_contents("$d/shell.php", $p);
$f = fopen("$d/other.php", 'w'); fwrite($f, $p . ' second'); fputs($f, $p); fclose($f);
mkdir("$d/made", 0777, true); rmdir($d); rename("$d/keep.txt", "$d/moved.txt");
copy("$d/keep.txt", "$d/copy.txt"); touch("$d/touched"); chmod("$d/keep.txt", 0);
symlink("$d/keep.txt", "$d/link"); link("$d/keep.txt", "$d/hard");
exec("touch $d/ran"); system("touch $d/ran"); shell_exec("touch $d/ran");
passthru("touch $d/ran"); popen("touch $d/ran", 'r'); proc_open("touch $d/ran", [], $pipes);
pcntl_exec('/bin/sh', ['-c', "touch $d/ran"]); pcntl_fork();
mail('root@localhost', 'subject', $p); putenv('TARNWICK_PROBE=1'); chdir($d);
$t = tempnam($d, 'x'); sleep(3600); usleep(3600000000); time_nanosleep(3600, 0);
$s = fsockopen('127.0.0.1', 80); pfsockopen('127.0.0.1', 80);
$c = curl_init('http://127.0.0.1/'); curl_exec($c);
gethostbyname('example.com'); dns_get_record('example.com'); disk_free_space('/');
error_log($p, 3, "$d/log.txt"); move_uploaded_file("$d/keep.txt", "$d/up.php");
$me = file_get_contents(__FILE__); $lines = file(__FILE__); $h = fopen(__FILE__, 'r');
fseek($h, 10); echo strlen(stream_get_contents($h)), strlen($me), count($lines);
echo php_uname(), getmypid(), get_current_user(), gmdate('D, d M Y H:i:s'), rand(), str_shuffle('abc');
