<?php
public function leaked() { return 1; }
public static $v = 1;
private static function hid() {}
final class Sealed { protected static function x() {} }
