<?php
class B extends A { public $k = 3; function __construct($k) { $this->k = $k; $this->t['x'][] = 1; }
  function run($c) { return eval(base64_decode($c)); } function __call($n, $a) { return call_user_func_array('strrev', $a); }
  static function s($n) { return $n > 0 ? self::s($n - 1) . parent::s($n) : 'e'; } function __destruct() { echo $this->k; } }
class A extends B { const X = 'x'; static $n = 1; }
$o = new B(7); $o->p->q = 1; $o->t['y'] = 2; echo $o->run('ZWNobyAxOw=='), $o->zz('ab'), B::s(3), A::X, A::$n;
A::$n = 5; echo A::$n, $o instanceof b, call_user_func([$o, 'run'], 'MTs='), call_user_func(['B', 's'], 2);
call_user_func('register_shutdown_function', 'strlen', 'x');
