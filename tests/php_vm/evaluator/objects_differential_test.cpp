// Classes, objects and callables against the PHP command-line interpreter,
// on programs where the two must print the same bytes: constructors and
// methods that return values without changing $this, inherited properties
// and methods, static methods, class constants, and call_user_func and
// call_user_func_array with names and closures. Skipped when php8.2 is not
// installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "php_vm/php_vm.hpp"
#include "support/php_oracle.hpp"
#include "run_util.hpp"

namespace tarnwick::php_vm {
namespace {

namespace fs = std::filesystem;


std::string php_output(const std::string& program) {
  return tarnwick::test_support::php_oracle_output(program, "-d precision=-1 -d error_reporting=0");
}

using evaluator::testing::vm_output;

const char* const kPrograms[] = {
    // constructors that store, methods that compute from $this
    "<?php class Key { public $k; function __construct($k) { $this->k = $k; }"
    " function mix($s) { $o = ''; for ($i = 0; $i < strlen($s); $i++) $o .= chr(ord($s[$i]) ^ $this->k); return $o; } }"
    " $x = new Key(7); echo bin2hex($x->mix('hello')), ' ', $x->mix($x->mix('round')), ' ', $x->k;",
    "<?php class Acc { public $base = 10; public $list = ['a', 'b'];"
    " function total($n) { return $this->base + $n; } function first() { return $this->list[0]; } }"
    " $a = new Acc; echo $a->total(5), $a->first(), $a->base; $a->base = 1; echo $a->total(1);",
    // inherited properties, methods, constructors and parent:: calls
    "<?php class Shape { public $name = 'shape'; public $sides = 0; function describe() { return $this->name . ':' . $this->sides; } }"
    " class Square extends Shape { public $name = 'square'; public $sides = 4; }"
    " class Cube extends Square { function describe() { return 'cube of ' . parent::describe(); } }"
    " $s = new Square; $c = new Cube; echo $s->describe(), ' ', $c->describe(), ' ', $c->name;",
    "<?php class Base { function __construct($v) { $this->v = $v * 2; } function get() { return $this->v; } }"
    " class Child extends Base {} class Grand extends Child { function get() { return 'g' . parent::get(); } }"
    " $g = new Grand(21); echo $g->get(), ' ', (new Child(3))->get();",
    // static methods and class constants
    "<?php class Codec { const SHIFT = 3; const NAME = 'rot'; static function enc($s) { $o = '';"
    " foreach (str_split($s) as $c) $o .= chr(ord($c) + self::SHIFT); return $o; }"
    " static function dec($s) { $o = ''; foreach (str_split($s) as $c) $o .= chr(ord($c) - Codec::SHIFT); return $o; } }"
    " echo Codec::enc('abc'), ' ', Codec::dec(Codec::enc('xyz')), ' ', Codec::NAME, Codec::SHIFT;",
    "<?php class M { static function fact($n) { return $n <= 1 ? 1 : $n * M::fact($n - 1); }"
    " static function pick($a, $b = 'dflt') { return $a . $b; } } echo M::fact(10), ' ', M::pick('x'), ' ', m::PICK('y', 'z');",
    "<?php class P { static function who() { return 'P'; } static function call() { return self::who(); } }"
    " class Q extends P {} echo Q::call(), P::call();",
    // instanceof on exact classes, methods in any letter case
    "<?php class Foo { function Hello() { return 'hi'; } } $f = new FOO; echo $f->hello(), $f->HELLO(),"
    " $f instanceof Foo ? 'y' : 'n', $f instanceof foo ? 'y' : 'n', 3 instanceof Foo ? 'y' : 'n';",
    // call_user_func and call_user_func_array with names and closures
    "<?php function wrap($a, $b = '!') { return '[' . $a . $b . ']'; }"
    " echo call_user_func('wrap', 'x'), call_user_func('WRAP', 'y', '?'), call_user_func_array('wrap', ['z', '.']),"
    " call_user_func('strrev', 'olleh'), call_user_func_array('str_pad', ['7', 3, '0', STR_PAD_LEFT]);",
    "<?php $mul = 3; $f = function ($x, $y = 1) use ($mul) { return $x * $y * $mul; };"
    " echo call_user_func($f, 2), ' ', call_user_func_array($f, [2, 5]), ' ', call_user_func('base64_decode', 'aGk=');",
    "<?php function keys() { return 'k'; } echo call_user_func_array('wrap2', [call_user_func('keys'), 2]);"
    " function wrap2($a, $b) { return $a . $b; }",
    // (object, method) and (class, method) callables
    "<?php class H { public $p = 'hp'; function show($x) { return $this->p . $x; } static function st($x) { return 's' . $x; } }"
    " $h = new H; echo call_user_func([$h, 'show'], 1), call_user_func_array([$h, 'show'], [2]),"
    " call_user_func(['H', 'st'], 3), call_user_func_array(array('H', 'st'), array(4));",
};

TEST(ObjectsDifferential, ProgramsPrintWhatPhpPrints) {
  if (!tarnwick::test_support::php_oracle_available()) GTEST_SKIP() << "php8.2 is not installed";
  for (const char* program : kPrograms) {
    EXPECT_EQ(vm_output(program), php_output(program)) << program;
  }
}

}  // namespace
}  // namespace tarnwick::php_vm
