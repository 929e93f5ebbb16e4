// Calls through callable values: call_user_func and call_user_func_array
// with names, closures and (target, method) pairs, the order of a call by
// computed name, and the shutdown callbacks it can register.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "php_vm/debug_writer.hpp"
#include "run_util.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using testing::capture_stderr;
using testing::run_php;

using testing::expect_outputs;

TEST(Callables, NamesClosuresAndArgumentLists) {
  expect_outputs({
      {"echo call_user_func('STRREV', 'abc');", "cba"},
      {"echo call_user_func_array('str_replace', ['a', 'b', 'aaa']);", "bbb"},
      // extract by name reaches the current scope
      {"$n = call_user_func('extract', ['k' => 'v']); echo $n, $k;", "1v"},
      {"function two($a, $b) { return $a . '+' . $b; } echo call_user_func('Two', 1, 2), call_user_func_array('two', [3, 4]);",
       "1+23+4"},
      // keys of the argument array are dropped; a non-array gives none
      {"function two($a, $b) { return $a . '+' . $b; } echo call_user_func_array('two', ['b' => 2, 'a' => 1]);", "2+1"},
      {"function f($a = 'none') { return $a; } echo call_user_func_array('f', 'x');", "none"},
      {"function f($a = 'none') { return $a; } echo call_user_func_array('f', ['given'], ['ignored']);", "given"},
      {"$k = 3; $add = function ($x) use ($k) { return $x + $k; }; echo call_user_func($add, 1),"
       " call_user_func_array($add, [10]);", "413"},
      // no splitting at the double colon
      {"class MyClass { static function run() { return 'ran'; } }"
       " echo is_null(call_user_func('MyClass::run')) ? 'N' : 'split';", "N"},
      // the call by name gets values: the by-reference intrinsic is not reached
      {"$a = [1]; call_user_func('array_push', $a, 2); echo count_free($a);"
       " function count_free($a) { $n = 0; foreach ($a as $v) $n++; return $n; }", "1"},
      // declared functions come before compact and array here
      {"function compact($n) { return 'mine:' . $n; } $x = 1; echo call_user_func('compact', 'x');", "mine:x"},
      {"$r = call_user_func('ARRAY', 'p', 'q'); echo $r[0], $r[1];", "pq"},
      // extract by name sets the caller's variables
      {"echo call_user_func('extract', ['ex' => 'set']), $ex;", "1set"},
      {"function extract($a) { return 'mine'; } echo call_user_func('extract', ['ex' => 1]), isset($ex) ? 'set' : '-';",
       "mine-"},
      {"echo call_user_func('assert', 0) === true ? 'T' : 'F', call_user_func('eval', 'return 1;');", "T1"},
      {"$n = call_user_func('create_function', '$a', 'return $a . \"!\";'); echo $n('hi');", "hi!"},
      // the callable is the first value whatever follows
      {"echo is_null(call_user_func('no_such_function_here', 1)) ? 'N' : '-';", "N"},
  });
}

TEST(Callables, TargetAndMethodPairs) {
  expect_outputs({
      {"class O { function m($a, $b) { return $a . '-' . $b . '-' . $this->p; } } $o = new O; $o->p = 'P';"
       " echo call_user_func_array([$o, 'm'], ['a' => 1, 'b' => 2]), '|', call_user_func([$o, 'M'], 3, 4);",
       "1-2-P|3-4-P"},
      // the method runs on a copy of the object
      {"class O { public $v = 1; function set() { $this->v = 9; return 'set'; } } $o = new O;"
       " echo call_user_func([$o, 'set']), $o->v;", "set1"},
      // a class name: the class context is that class, no $this
      {"class MyClass { const X = 'mx'; static function run() { return self::X . (is_null($this) ? '-nothis' : '-this'); } }"
       " echo call_user_func(array('MyClass', 'run')), call_user_func(['myclass', 'RUN']);", "mx-nothismx-nothis"},
      {"class Pa { function hi() { return 'inherited'; } } class Ch extends Pa {} echo call_user_func(['Ch', 'hi']);",
       "inherited"},
      // missing pieces: an object gives NULL, a class name the joined name
      {"class O {} $o = new O; echo is_null(call_user_func(array($o, 'run'))) ? 'N' : '-';", "N"},
      {"echo is_null(call_user_func(array('Undeclared', 'strrev'), 'ab')) ? 'N' : '-';", "N"},
      // any other target: the method name alone
      {"echo call_user_func(array(null, 'StrLen'), 'abc'), call_user_func([5, 'strrev'], 'xy');", "3yx"},
      // an array without both entries is called by its string form
      {"$r = call_user_func([1 => 'strrev'], 'z'); echo $r[0];", "z"},
  });
}

TEST(Callables, ShutdownCallbacksRegisteredByName) {
  expect_outputs({
      {"function bye($w) { echo 'bye-', $w; } call_user_func('register_shutdown_function', 'BYE', 'x');"
       " call_user_func('register_shutdown_function', 'bye', 'y'); echo 'main|';", "main|bye-xbye-y"},
      // one registered while the phase runs waits for a later end
      {"function late() { echo 'late'; } function first() { echo 'first'; call_user_func('register_shutdown_function', 'late'); }"
       " call_user_func('register_shutdown_function', 'first');", "first"},
      // shutdown callbacks run after the destructors
      {"class D { function __destruct() { echo 'd'; } } function s() { echo 's'; } $d = new D;"
       " call_user_func('register_shutdown_function', 's');", "ds"},
  });
  // a callback that spends the budget ends the phase
  auto r = run_php(
      "<?php function spin() { while (true) {} } function after() { echo 'after'; }"
      " call_user_func('register_shutdown_function', 'spin');"
      " call_user_func('register_shutdown_function', 'after'); echo 'main';");
  EXPECT_TRUE(r.outcome);
  EXPECT_EQ(r.output, "main");
}

TEST(Callables, CodeRunningNamesCapture) {
  auto r = run_php("<?php call_user_func('assert', 'echo \"in\";'); echo call_user_func('eval', 'return 6;');");
  ASSERT_TRUE(r.outcome);
  EXPECT_EQ(r.output, "in6");
  ASSERT_EQ(r.captures.size(), 2u);
  EXPECT_EQ(r.captures[0], "echo \"in\";");
  EXPECT_EQ(r.captures[1], "return 6;");

  // past the eval depth the call fails with the eval-depth error, after
  // the capture
  auto deep = run_php("<?php call_user_func('assert', 'echo 1;');",
                      [](PhpVm& vm) { vm.max_eval_depth = 0; });
  ASSERT_FALSE(deep.outcome);
  EXPECT_EQ(deep.outcome.error().kind(), VmErrorKind::EvalDepthLimit);
  EXPECT_EQ(deep.captures.size(), 1u);
}

TEST(Callables, UnresolvedNamesAreSilent) {
  set_vm_debug(true);
  std::string out;
  const std::string err = capture_stderr([&] {
    out = run_php("<?php echo is_null(call_user_func('nowhere_fn', 'a')) ? 'N' : '-';").output;
  });
  set_vm_debug(false);
  EXPECT_EQ(out, "N");
  EXPECT_EQ(err.find("nowhere_fn"), std::string::npos) << err;
}

}  // namespace
}  // namespace tarnwick::php_vm::evaluator
