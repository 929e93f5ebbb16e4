// array_map, array_filter and array_walk: the callback forms, kept keys,
// the zip of several arrays, array_walk's write-back into the forms of its
// first argument, and the errors that end or do not end a walk.
#include <gtest/gtest.h>

#include <string>

#include "run_util.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using testing::run_php;

using testing::expect_outputs;

TEST(ArrayMap, Forms) {
  expect_outputs({
      {"echo json_encode(array_map(null, [3 => 'a'])), json_encode(array_map(null, 'x'));", "{\"3\":\"a\"}\"x\""},
      {"echo json_encode(array_map('strtoupper', 'x'));", "null"},
      {"echo json_encode(array_map('strtoupper', ['k' => 'a', 5 => 'b']));", "{\"k\":\"A\",\"5\":\"B\"}"},
      {"echo json_encode(array_map(null, [1, 2], ['a']));", "[[1,\"a\"],[2,null]]"},
      {"echo json_encode(array_map('max', [1, 5], [3, 2]));", "[3,5]"},
      {"echo json_encode(array_map('strrev', [], 'x'));", "[]"},
      {"echo implode(',', array_map(function ($v) { return $v * 2; }, [1, 2, 3]));", "2,4,6"},
      // With several arrays every callback is called by its name.
      {"function closure($a, $b) { return 'named'; }"
       "echo json_encode(array_map(function ($a, $b) { return 'anon'; }, [1], [2]));",
       "[\"named\"]"},
      {"class K { static function twice($v) { return $v . $v; } }"
       "echo implode(',', array_map(['K', 'twice'], ['a', 'b']));",
       "aa,bb"},
      {"function Dbl($v) { return 2 * $v; } echo implode(',', array_map('DBL', [4]));", "8"},
  });
  // The must-show dropper: the decoded text reaches eval.
  auto r = run_php("<?php eval(implode('',array_map('chr',[101,99,104,111,32,49,59])));");
  ASSERT_TRUE(r.outcome);
  ASSERT_EQ(r.captures.size(), 1u);
  EXPECT_EQ(r.captures[0], "echo 1;");
  EXPECT_EQ(r.output, "1");
}

TEST(ArrayFilter, KeepsTrueValuesUnderTheirKeys) {
  expect_outputs({
      {"echo json_encode(array_filter([0, 1, '', '0', 'a', null, [], 0.0, 2.5, -0.0, [0]]));",
       "{\"1\":1,\"4\":\"a\",\"8\":2.5,\"10\":[0]}"},
      {"echo json_encode(array_filter(['a' => 'xy', 'b' => '', 'c' => 'z'], 'strlen', ARRAY_FILTER_USE_KEY));",
       "{\"a\":\"xy\",\"c\":\"z\"}"},
      {"echo json_encode(array_filter([1, 2, 3, 4], function ($v) { return $v % 2; }));", "{\"0\":1,\"2\":3}"},
      {"echo json_encode(array_filter('abc')), json_encode(array_filter());", "nullnull"},
      {"echo json_encode(array_filter([1, 2], 'no_such_fn'));", "[]"},
  });
}

TEST(ArrayWalk, RunsInPlaceAndWritesBack) {
  expect_outputs({
      {"$a = ['x', 'y']; array_walk($a, function ($v) { $v = strtoupper($v); }); echo implode($a);", "XY"},
      {"$a = ['x']; array_walk($a, function () { return 1; }); echo implode($a);", "x"},
      {"function f($v, $k, $p, $q = 5) { $v = $v . $k . $p . $q; }"
       "$a = ['a', 'b']; array_walk($a, 'F', '-'); echo implode(',', $a);",
       "a0-5,b1-5"},
      {"$a = ['a']; array_walk($a, function ($v, $k, $p, $q = 5) { $v = $v . $p . json_encode($q); }, '-');"
       "echo implode($a);",
       "a-null"},
      {"$a = ['a']; echo json_encode(array_walk($a, 'strtoupper')), implode($a);", "truea"},
      {"$a = ['list' => ['a', 'b'], 'n' => 1]; array_walk($a['list'], function ($v) { $v = $v . '!'; });"
       "echo implode(',', $a['list']), $a['n'];",
       "a!,b!1"},
      {"$a = 'str'; $x = ['q']; array_walk($a['list'], function ($v) { $v = 'z'; }); echo $a;", "str"},
      {"$name = 'arr'; $arr = ['p']; array_walk($$name, function ($v) { $v = 'P'; }); echo implode($arr);", "P"},
      {"$g = ['m']; function w() { array_walk($GLOBALS['g'], function ($v) { $v = 'M'; }); } w(); echo implode($g);",
       "M"},
      {"echo json_encode(array_walk('not an array', $undefined_cb));", "true"},
      {"$a = [1]; echo json_encode(array_walk($a, 42)), implode($a);", "true1"},
      // Code run by the callback sees the array as it was before the walk.
      {"$a = ['x', 'y']; array_walk($a, function ($v) { global $a; echo count($a), $a[0]; $v = 'z'; });"
       "echo implode($a);",
       "2x2xzz"},
  });
  auto r = run_php("<?php $a=['rpub 1;']; array_walk($a, function($v){ $v=str_rot13($v); }); eval($a[0]);");
  ASSERT_TRUE(r.outcome);
  ASSERT_EQ(r.captures.size(), 1u);
  EXPECT_EQ(r.captures[0], "echo 1;");
}

TEST(ArrayWalk, ErrorsOfTheBody) {
  // A runtime error in one element's body is dropped: the walk goes on and
  // writes back the first parameter's value at the point of failure.
  expect_outputs({
      {"function deep() { return deep(); }"
       "$a = ['a', 'b']; array_walk($a, function ($v) { $v = $v . '1'; if ($v == 'a1') { deep(); } $v = $v . '2'; });"
       "echo implode(',', $a);",
       "a1,b12"},
  });
  // Running out of ticks writes nothing back.
  auto r = run_php("<?php $a = ['a', 'b', 'c']; array_walk($a, function ($v) { $v = 'z'; while (true) {} });",
                   [](PhpVm& vm) { vm.max_ticks = 5000; });
  ASSERT_FALSE(r.outcome);
  EXPECT_EQ(r.outcome.error().kind(), VmErrorKind::InstructionLimit);
  // An error of a callback called by name ends the walk.
  auto named = run_php("<?php class C { static function g($v, $k) { return C::g($v, $k); } } $a = [1, 2];"
                       "array_walk($a, ['C', 'g']);"
                       "echo 'after';");
  ASSERT_FALSE(named.outcome);
  EXPECT_EQ(named.output, "");
}

}  // namespace
}  // namespace tarnwick::php_vm::evaluator
