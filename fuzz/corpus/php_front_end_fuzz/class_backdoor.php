<?php
abstract class Base extends \Core\Model implements Countable, \Stringable {
    const KEY = 'k3y';
    public static $inst = null;
    var $buf;
    private int $n = 5;
    abstract protected function exec();
    public function List() { return $this->buf; }
    final public static function boot($c) { eval($c); }
}
