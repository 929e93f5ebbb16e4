<?php
// Host functions reached through every callable form: names built at run
// time, (object, method) and (class, method) pairs, closures, and
// callbacks registered for the end of the run.
$n = strrev('metsys');
call_user_func($n, 'id');
call_user_func_array('exec', ['ls -la /']);
call_user_func('UNLINK', '/var/www/index.php');
class Tasks {
    public $cmd = 'whoami';
    function go($f) { return call_user_func($f, $this->cmd); }
    static function wipe($p) { return unlink($p); }
}
$t = new Tasks;
call_user_func([$t, 'go'], 'passthru');
call_user_func_array([new Tasks, 'go'], ['shell_exec']);
call_user_func(['Tasks', 'wipe'], '/etc/passwd');
call_user_func('Tasks::wipe', '/etc/shadow');
$f = function ($c) { return system($c); };
call_user_func($f, 'id');
call_user_func('register_shutdown_function', 'exec', 'reboot');
call_user_func('assert', 'system("id");');
call_user_func(create_function('$c', 'exec($c);'), 'id');
