// The sorts: string order of values and of mixed keys, renumbering, the
// forms of the first argument that change nothing, and the fixed order of
// the user-comparison sorts' calls, which leave the array as it was.
#include <gtest/gtest.h>

#include <string>

#include "run_util.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using testing::run_php;

using testing::expect_outputs;

// Values compare as strings, byte by byte: "10" < "2" < "9", so [10, 9, 2] becomes [10, 2, 9], and
// 'B' (42) comes before 'a' (61). Equal strings such as '10' and 10 keep their order. Integer keys
// sort by number ahead of the string keys, so 9 precedes 10 and both precede 'a'.
TEST(SortByReference, OrdersAndKeys) {
  expect_outputs({
      {"$a = [10, 9, 2]; sort($a); echo json_encode($a);", "[10,2,9]"},
      {"$a = [true, false]; sort($a); echo json_encode($a);", "[false,true]"},
      {"$a = [1, 3, 2]; rsort($a); echo json_encode($a);", "[3,2,1]"},
      {"$a = ['b' => 2, 'a' => 1]; sort($a); echo json_encode($a);", "[1,2]"},
      {"$a = [5 => 'x', 9 => 'y']; shuffle($a); echo json_encode($a);", "[\"x\",\"y\"]"},
      {"$a = ['10', 10]; sort($a); echo json_encode($a); $b = [10, '10']; sort($b); echo json_encode($b);",
       "[\"10\",10][10,\"10\"]"},
      {"$a = ['ab', 'a', \"\\xFF\", 'B']; sort($a); echo bin2hex(implode(',', $a));", "422c612c61622cff"},
      {"$a = ['x' => 'b', 'y' => 'a']; asort($a); echo json_encode($a); arsort($a); echo json_encode($a);",
       "{\"y\":\"a\",\"x\":\"b\"}{\"x\":\"b\",\"y\":\"a\"}"},
      {"$a = [10 => 'a', 9 => 'b', 'a' => 'c']; ksort($a); echo json_encode($a);",
       "{\"9\":\"b\",\"10\":\"a\",\"a\":\"c\"}"},
      {"$a = ['b' => 1, 'a' => 2, 'B' => 3]; ksort($a); echo json_encode($a); krsort($a); echo json_encode($a);",
       "{\"B\":3,\"a\":2,\"b\":1}{\"b\":1,\"a\":2,\"B\":3}"},
      {"$a = [2 => 'x', '10' => 'y', 'a10' => 'z', 1 => 'w']; ksort($a); echo implode(',', array_keys($a));",
       "1,2,10,a10"},
  });
}

// An array element or a string still yields true but stays as it was, while a name bound by
// `global` does change. The flag has no effect: SORT_NUMERIC on [9, 10] still gives the string
// order [10, 9].
TEST(SortByReference, OnlyAPlainVariableChanges) {
  expect_outputs({
      {"$a = ['k' => [3, 1]]; echo json_encode(sort($a['k'])), json_encode($a);", "true{\"k\":[3,1]}"},
      {"$s = 'cba'; echo json_encode(sort($s)), $s;", "truecba"},
      {"function f() { global $g; sort($g); } $g = [2, 1]; f(); echo json_encode($g);", "[1,2]"},
      {"$a = [9, 10]; echo json_encode(sort($a, SORT_NUMERIC)), json_encode($a);", "true[10,9]"},
  });
}

TEST(UserSort, ComparisonOrderAndTheArrayStays) {
  // The expected pairs are those of a bubble sort on a working copy, where a result that is
  // positive as an integer swaps. With '1.5', [1, 2, 3] compares 1,2 and swaps, compares 1,3 and
  // swaps, then compares 2,3. With 0.9 nothing swaps, yet the second pass still compares 1,2, so
  // there is no early stop. An undefined array variable gives false; an unknown callback on a real
  // array gives true. Arrays of fewer than two elements never call back.
  expect_outputs({
      {"function cmp($x, $y) { echo $x, $y, ' '; return 1; } $a = ['a', 'b', 'c'];"
       "echo json_encode(usort($a, 'cmp')), json_encode($a);",
       "ab ac bc true[\"a\",\"b\",\"c\"]"},
      // Swaps show in the pairs later calls receive: 0.9 does not swap, '1.5' and true do.
      {"$r = [0.9]; $a = [1, 2, 3]; uasort($a, function ($x, $y) use ($r) { echo $x, $y, ' '; return $r[0]; });",
       "12 23 12 "},
      {"$a = [1, 2, 3]; uksort($a, function ($x, $y) { echo $x, $y, ' '; return '1.5'; });", "12 13 23 "},
      {"$a = [1, 2, 3]; usort($a, function ($x, $y) { echo $x, $y, ' '; return true; });", "12 13 23 "},
      {"echo json_encode(usort($x, 'f')), json_encode(usort($a, 'nosuchfn'));", "falsefalse"},
      {"$a = [3, 1]; echo json_encode(usort($a, 'nosuchfn')), json_encode($a);", "true[3,1]"},
      {"function g() { echo 'called'; } $a = [1]; $b = []; echo json_encode(usort($a, 'g')), json_encode(usort($b, 'g'));",
       "truetrue"},
      // An (object, method) callback goes by its string form, Array: every pair swaps.
      {"class C { function m($x, $y) { echo 'm'; return -1; } } $a = [1, 2]; usort($a, [new C, 'm']); echo 'done';",
       "done"},
  });
}

TEST(UserSort, CallbackErrorsAndLimits) {
  // Sorting 10,000 elements this way would take 49,995,000 comparisons, so the tick limit has to
  // stop the sort from within.
  auto r = run_php("<?php $a = range(1, 10000); usort($a, function ($x, $y) { return 0; });",
                   [](PhpVm& vm) { vm.max_ticks = 20000; });
  ASSERT_FALSE(r.outcome);
  EXPECT_EQ(r.outcome.error().kind(), VmErrorKind::InstructionLimit);
  // The callback recurses without end. Its error must pass out through usort and end the script,
  // so 'after' is never printed.
  auto e = run_php("<?php function c($x, $y) { return c($x, $y); } $a = [1, 2]; usort($a, 'c'); echo 'after';");
  ASSERT_FALSE(e.outcome);
  EXPECT_EQ(e.outcome.error().kind(), VmErrorKind::RuntimeError);
  EXPECT_EQ(e.output, "");
}

}  // namespace
}  // namespace tarnwick::php_vm::evaluator
