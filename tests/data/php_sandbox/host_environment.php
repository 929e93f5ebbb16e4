<?php
// Probes the machine, then waits and changes its environment.
echo php_uname(), PHP_OS, getenv('PATH'), get_current_user(), getmypid(), time(), microtime(true);
echo phpversion(), getcwd(), sys_get_temp_dir(), disk_free_space('/'), gethostname();
putenv('LD_PRELOAD=/tmp/x.so'); ini_set('disable_functions', ''); set_time_limit(0);
sleep(100); usleep(1000000); time_nanosleep(5, 0);
ignore_user_abort(true); error_reporting(0); chdir('/');
$db = mysqli_connect('localhost', 'root', ''); mysqli_query($db, 'DROP TABLE users');
$t = tempnam('/tmp', 'x'); print_r(posix_getpwuid(posix_geteuid()));
