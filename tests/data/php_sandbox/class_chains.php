<?php
// Classes that inherit their decoder, loop through their parents and call
// themselves through static methods and parent::.
class Stage1 { function step($c) { return str_rot13($c); } }
class Runner extends Stage1 {
    function step($c) { return base64_decode(parent::step($c)); }
    function __construct() { $this->payload = 'p3ymqTIgXPWcMPVcBj=='; }
    function fire() { eval($this->step($this->payload)); }
}
(new Runner)->fire();
class A extends B { function f() { return system('id'); } }
class B extends A {}
$b = new B; $b->f(); $b->g(); B::f(); A::g();
class Deep { static function down($n) { unlink('/tmp/' . $n); return Deep::down($n + 1); } }
Deep::down(0);
