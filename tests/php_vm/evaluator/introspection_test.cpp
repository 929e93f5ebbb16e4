// The evaluator's own answers: existence tests, scope and call
// introspection, compact, constants by computed name, output buffers,
// error and shutdown handlers, and eval and assert called by a computed
// name.
#include <gtest/gtest.h>

#include <string>

#include "run_util.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using testing::run_php;

using testing::expect_outputs;

// Function, class and method names match in any case, property names exactly. For a class given by
// name, method_exists also searches the parent, but property_exists looks at the class's own
// properties: 'x' from Foo is missing on 'Sub' and present on a Sub object. A closure is not
// reported as callable.
TEST(Introspection, ExistenceTests) {
  expect_outputs({
      {"echo json_encode([function_exists('BASE64_DECODE'), function_exists('array_push'),"
       " function_exists('register_shutdown_function'), function_exists('no_such'), is_callable(function () {})]);",
       "[true,true,true,false,false]"},
      {"class Foo { public $x; function bar() {} } class Sub extends Foo { public $y; }"
       "echo json_encode([class_exists('FOO'), class_exists('Nope'), method_exists('sub', 'BAR'),"
       " method_exists(new Sub, 'bar'), method_exists('Nope', 'bar'), property_exists('Sub', 'y'),"
       " property_exists('Sub', 'x'), property_exists('Sub', 'Y'), property_exists(new Sub, 'x')]);",
       "[true,false,true,true,false,true,false,false,true]"},
  });
}

// func_get_arg without an index gives the first argument, and an index past the end or below zero
// gives false. compact walks nested name arrays and keeps the order of first mention. Null
// variables, unknown names and non-string entries are left out.
TEST(Introspection, ScopeAndCall) {
  expect_outputs({
      {"echo json_encode(func_get_args()), func_num_args();", "[]0"},
      {"function f() { return json_encode([func_get_args(), func_num_args(), func_get_arg(),"
       " func_get_arg(1), func_get_arg(5), func_get_arg(-1)]); } echo f('a', 'b');",
       "[[\"a\",\"b\"],2,\"a\",\"b\",false,false]"},
      {"function g($p) { $q = 2; return json_encode(get_defined_vars()); } echo g(1);", "{\"p\":1,\"q\":2}"},
      {"$a = 1; $b = null; $c = 'x'; echo json_encode(compact('a', 'b', ['c', ['a']], 'zz', 7));",
       "{\"a\":1,\"c\":\"x\"}"},
      {"$a = 1; $b = 2; echo json_encode(compact('b', 'a', 'b'));", "{\"b\":2,\"a\":1}"},
  });
}

TEST(Introspection, ConstantsByComputedName) {
  // A repeated define still returns true, and the later value wins.
  expect_outputs({
      {"$d = 'define'; echo json_encode([$d('X', 1), $d('X', 2)]), X;", "[true,true]2"},
      {"define('X', 1); $e = 'defined'; echo json_encode([$e('x'), $e('X')]);", "[false,true]"},
  });
}

TEST(Introspection, OutputBuffers) {
  // With no buffer open, the reads give an empty string and the ends give true. In the nested row
  // the inner buffer holds b, then echoes its own contents and becomes bb; flushing it into the
  // outer a makes abb, 3 bytes.
  expect_outputs({
      {"ob_start(); echo 'x'; $s = ob_get_clean(); echo '[', $s, ']';", "[x]"},
      {"echo json_encode([ob_get_clean(), ob_get_contents(), ob_end_clean(), ob_end_flush()]);",
       "[\"\",\"\",true,true]"},
      {"ob_start(); echo 'a'; ob_start(); echo 'b'; echo ob_get_contents(); ob_end_flush(); $s = ob_get_clean();"
       "echo strlen($s), $s;",
       "3abb"},
      {"ob_start(); echo 'gone'; ob_end_clean(); echo 'kept';", "kept"},
  });
  // The echoed code goes into the buffer, not to the output, so the 1 comes from eval alone.
  auto r = run_php("<?php $code = 'echo 1;'; ob_start(); echo $code; eval(ob_get_clean());");
  ASSERT_TRUE(r.outcome);
  ASSERT_EQ(r.captures.size(), 1u);
  EXPECT_EQ(r.captures[0], "echo 1;");
  EXPECT_EQ(r.output, "1");
}

TEST(Introspection, Handlers) {
  // The handler gets level, message, file and line, here 256, m, /tmp/file.php and 0, and what it
  // returns becomes the result of trigger_error. Without a handler that result is true. Shutdown
  // functions run after the main program with their registered arguments.
  expect_outputs({
      {"function h($l, $m, $f, $n) { echo $l, $m, $f, $n; return 'r'; } set_error_handler('H');"
       "$x = trigger_error('m'); $y = user_error('u', 512); echo $x, $y;",
       "256m/tmp/file.php0512u/tmp/file.php0rr"},
      {"echo json_encode([trigger_error('m'), set_error_handler('x')]);", "[true,null]"},
      {"function s($a, $b) { echo 'S', $a, $b; } echo json_encode(register_shutdown_function('S', 1, 2)); echo 'main';",
       "nullmainS12"},
  });
  // assert evaluates a string as code, so the shutdown call is captured like an eval.
  auto r = run_php("<?php $code = 'echo 42;'; register_shutdown_function('assert', $code); echo 'main';");
  ASSERT_TRUE(r.outcome);
  EXPECT_EQ(r.output, "main42");
  ASSERT_EQ(r.captures.size(), 1u);
  EXPECT_EQ(r.captures[0], "echo 42;");
  // An error inside the handler is not swallowed: the endless recursion ends the run.
  auto e = run_php("<?php function h() { return h(); } set_error_handler('h'); trigger_error('x'); echo 'after';");
  ASSERT_FALSE(e.outcome);
  EXPECT_EQ(e.outcome.error().kind(), VmErrorKind::RuntimeError);
}

TEST(Introspection, CodeRunningByComputedName) {
  auto r = run_php("<?php $f = 'eval'; echo $f('return 5;'); echo json_encode($f('1 + ;((('));"
                   "$a = 'assert'; echo json_encode($a(1)); $a('echo \"A\";');");
  ASSERT_TRUE(r.outcome);
  EXPECT_EQ(r.output, "5nulltrueA");
  // Code that does not parse is captured too and returns null, while assert(1) has no code to
  // record and returns true.
  ASSERT_EQ(r.captures.size(), 3u);
  EXPECT_EQ(r.captures[0], "return 5;");
  EXPECT_EQ(r.captures[1], "1 + ;(((");
  EXPECT_EQ(r.captures[2], "echo \"A\";");
  // With a depth limit of 0 even the first eval is refused, and the error reaches the caller; the
  // code is still captured beforehand.
  auto deep = run_php("<?php $f = 'eval'; $f('1;');", [](PhpVm& vm) { vm.max_eval_depth = 0; });
  ASSERT_FALSE(deep.outcome);
  EXPECT_EQ(deep.outcome.error().kind(), VmErrorKind::EvalDepthLimit);
  EXPECT_EQ(deep.captures.size(), 1u);
}

}  // namespace
}  // namespace tarnwick::php_vm::evaluator
