// What programs print: statements, expressions, variables, operators and
// control flow, one table per area, each row a small program and the bytes
// it must echo.
#include <gtest/gtest.h>

#include <string>

#include "run_util.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using testing::capture_stderr;
using testing::run_php;

using testing::expect_outputs;

// Shift counts wrap at 64: 1<<65 shifts by 1 and gives 2, and 1<<-1 shifts by 63 and gives
// PHP_INT_MIN. Division and modulo by zero yield false. Two strings are combined byte by byte
// under ^, but & turns them into integers, so 'ab'&'a' is 0. A sign before '1.5' makes it an
// integer, while +1.5 stays a float.
TEST(Evaluator, ArithmeticKeysAndGlobals) {
  // '12', ' 12 ' and 12.9 all become the integer key 12, while '012', '+12' and '12.0' stay
  // strings. Writing to a string offset stores one byte: 'XYZ' stores X, an empty string stores a
  // NUL, and an offset past the end changes nothing. list() goes by position, so the entry under
  // 'k' fills $x. A copy of $GLOBALS stays live: $x is set after $g is assigned, and $g['x'] still
  // finds it.
  expect_outputs({
      {"$x=5; $x+=2; $a=[5=>'a','b']; echo $x.'-'.(7/2).$a[6];", "7-3.5b"},
      {"$GLOBALS['k']='v'; echo $k;", "v"},
      {"${'t'}[0]='z'; echo $t[0];", "z"},
      {"${'t'}[]='p'; ${'t'}[]='q'; echo count_me($t), $t[1]; function count_me($a){return '';}", "q"},
      {"${'GLOBALS'}['g']=4; echo $g;", "4"},
      {"echo 6/2, ' ', 7%3, ' ', -7%3, ' ', var_export_free(7/0), 7%0 === false ? 'F' : 'x';"
       " function var_export_free($v){return $v===false?'f':'?';}", "3 1 -1 fF"},
      {"echo 1<<64, ' ', 1<<65, ' ', -8>>1, ' ', (1<<-1) === PHP_INT_MIN ? 'min' : 'no';",
       "1 2 -4 min"},
      {"echo ('a'^'b') === \"\\x03\" ? 'y' : 'n', 5^'3', 5&'3', 'ab'&'a';", "y610"},
      {"echo ~5, ' ', bin2hex(~'a');", "-6 9e"},
      {"echo -'1.5', +'1.5', +1.5;", "-111.5"},
      {"$a=[]; $a[5]='x'; $a[]='y'; $b=[-5=>'p']; $b[]='q'; $c=['k'=>1]; $c[]=2;"
       " echo $a[6], $b[0], $c[0];", "yq2"},
      {"$a=['12'=>'a', ' 12 '=>'b']; $a[12.9]='c'; echo count_keys($a), $a[12];"
       " function count_keys($a){$n=0; foreach($a as $v) $n++; return $n;}", "1c"},
      {"$a=['012'=>1,'+12'=>2,'12.0'=>3]; foreach($a as $k=>$v) echo $k,'|';", "012|+12|12.0|"},
      {"$a=[true=>'t', null=>'n']; echo $a[1], $a[''];", "tn"},
      {"$a=[1,'0'=>2]; foreach($a as $k=>$v) echo $k,'=',$v;", "0=2"},
      {"$a=['x'=>1,'y'=>5,'x'=>2]; foreach($a as $k=>$v) echo $k,$v;", "x2y5"},
      {"$s='abc'; echo $s[-1], '|', $s[5], '|', $s['1x'];", "c||b"},
      {"$s='abc'; $s[1]='XYZ'; echo $s; $s[10]='z'; echo $s; $s[1]=''; echo bin2hex($s);",
       "aXcaXc610063"},
      {"$s='abc'; $s[]='z'; echo $s[0];", "z"},
      {"$u[1][2]='v'; echo $u[1][2]; $n=5; $n['a']['b']=1; echo $n['a']['b'];", "v1"},
      // A nested write starts from the root as read before its keys ran.
      {"$a = [[1]]; $a[$a[] = 0][1] = 5; echo $a[0][1], isset($a[1]) ? 'kept' : 'lost';", "5lost"},
      {"list($x, , $z) = ['k'=>'a','b','c']; echo $x, $z; list($p, $q) = 'str'; echo isset($p) ? 'set' : 'unset';",
       "acunset"},
      {"function f(){ $GLOBALS['g']=1; echo $GLOBALS['g'], isset($g) ? 'l' : '-'; } f(); echo $g;", "1-1"},
      {"function f(){ echo count_of($_SERVER); $_SERVER=1; echo $_SERVER; } function count_of($a){return $a['HTTP_HOST'];} f();",
       "localhost1"},
      {"${'a b'}=3; echo ${'a b'};", "3"},
      {"Foo::$n = 1; Foo::$n += 2; echo ${'Foo::$n'};", "3"},
      {"$g = $GLOBALS; $x = 'gx'; echo $g['x']; $g = 5; echo $g;", "gx5"},
      {"$s = 'a'; $s++; echo $s; $n = null; $n--; echo $n;", "1-1"},
      {"$i = 1; echo $i++, ++$i, $i--, --$i, '|'; $m = PHP_INT_MAX; $m++; echo $m === PHP_INT_MIN ? 'wrap' : 'no';"
       " $t = '5'; $t++; echo $t; function g() { global $c; $c++; } $c = 1; g(); echo $c;", "1331|wrap62"},
      {"$a += 1; echo $a; $b .= f(); function f(){ return 'F'; } echo $b;", "1F"},
      {"$x = 'x'; $x <<= 65; echo $x; $y = 5; $y >>= 64; echo $y;", "05"},
      {"$a = [0]; $a[0]++; echo $a[0], isset($a[0]) ? 'y' : 'n';", "1y"},
  });
}

// Two empty arrays are not identical under ===, though 0.0 and -0.0 are. A second define replaces
// the value, names are case-sensitive, and an undefined constant reads as its own name. 'abc' == 0
// holds, as in PHP 7, which matches the reported PHP_VERSION_ID of 70400. (array)null holds one
// null under key 0.
TEST(Evaluator, ExpressionsAndConstants) {
  // Assignment binds tighter than "and", so $r gets 2, while the parenthesised form gives a
  // boolean. exit prints its argument, an integer included, and at the top level of these rows the
  // run carries on after it. A closure's use (&$x) takes the value at creation, so the later $x =
  // 5 is not seen.
  expect_outputs({
      {"echo 1 . 2 . 3;", "123"},
      {"echo 0 && f(), '|', 2 and 3, '|', '' || 'x', '|', 'a' || f(), '|', (true xor true) ? 1 : 0;"
       " function f(){ echo 'CALLED'; return 1; }", "|1|1|1|0"},
      {"$r = 2 and 3; $t = (2 and 3); echo $r, $t === 3 ? 'three' : 'bool';", "2bool"},
      {"echo 1 === 1 ? 'a' : '-', 1 === 1.0 ? 'b' : '-', '1' === '1' ? 'c' : '-', [] === [] ? 'd' : '-',"
       " 0.0 === -0.0 ? 'e' : '-';", "a-c-e"},
      {"echo 2 > 1, 1 <= 1, '10' == '1e1', 'abc' == 0 ? 'eq' : 'ne', null == false;", "111eq1"},
      {"echo (int)'12abc', (bool)'0' ? 't' : 'f', count_a((array)null), ((array)'x')[0];"
       " function count_a($a){ return isset($a[0]) ? 'set' : (array_key_is_null($a) ? 'nullkey' : '?'); }"
       " function array_key_is_null($a){ foreach ($a as $k => $v) return $k === 0 && $v === null; }",
       "12fnullkeyx"},
      {"define('A', 1); define('A', 2); echo A, defined('a') ? 'd' : 'u', FOO;", "2uFOO"},
      {"echo PHP_VERSION_ID, PHP_EOL === \"\\n\" ? 'eol' : '', PHP_INT_MIN === -PHP_INT_MAX - 1 ? 'min' : '';",
       "70400eolmin"},
      {"echo isset() ? 'empty-set' : '';", ""},
      {"$a = 1; $b = null; echo isset($a, $b) ? 'y' : 'n', isset($a) ? 'y' : 'n', isset($GLOBALS) ? 'y' : 'n',"
       " isset($GLOBALS['a']) ? 'y' : 'n';", "nyny"},
      {"$x = 1; function f(){ echo isset($x) ? 'y' : 'n', isset($_GET) ? 'y' : 'n'; global $x; echo isset($x) ? 'y' : 'n'; } f();",
       "nyy"},
      {"echo empty('0') ? 1 : 0, empty([]) ? 1 : 0, empty(0.0) ? 1 : 0, empty('0.0') ? 1 : 0, empty(' ') ? 1 : 0;",
       "11100"},
      {"$v = print 'x'; echo $v;", "x1"},
      {"exit('done'); echo 'after';", "doneafter"},
      {"exit(3);", "3"},
      {"$a = 'v'; echo $a ?: 'd', $u ?? 'd', $a ?? f(); function f(){ echo 'F'; }", "vdv"},
      {"$x = 1; $f = function() use ($x) { return $x; }; $x = 5; echo $f();", "1"},
      {"$x = 1; $f = function() use (&$x) { return $x; }; $x = 5; echo $f();", "1"},
      {"echo $_SERVER['HTTP_HOST'], count_all($_POST); function count_all($a){ foreach($a as $v) return 'nonempty'; return 'empty'; }",
       "localhostempty"},
  });
}

// A switch counts as one level for break and continue, so continue 2 inside it moves the enclosing
// for on. With no match it starts at default and falls through to the cases below: 5 prints d,
// then b. Of two defaults the last wins, and once a case matches, later case expressions are not
// evaluated, so f() stays silent.
TEST(Evaluator, StatementsAndControlFlow) {
  // Labels ignore case, and the last of two equal labels wins, whereas the first of two equal
  // functions does. A goto may leave a block but not enter one: that, like a break outside a loop,
  // ends the program quietly. foreach walks the array as it was at the start, so $a grows from 2
  // to 4 while two values are printed. A static statement assigns its initial value each time it
  // runs, hence 11.
  expect_outputs({
      {"for($i=0;$i<3;$i++) echo $i;", "012"},
      {"$i = 0; while ($i < 3) { echo $i++; }", "012"},
      {"$i = 5; do { echo $i; } while ($i < 3);", "5"},
      {"for ($i = 0, $j = 9; $j < 0, $i < 2; $i++) echo $i;", "01"},
      {"for ($i = 0;; $i++) { if ($i > 2) break; echo $i; }", "012"},
      {"for ($i = 0; $i < 3; $i++) { for ($j = 0; $j < 3; $j++) { if ($j == 1) continue 2; echo $i, $j; } }",
       "001020"},
      {"foreach ([1, 2, 3] as $v) { foreach ([1, 2] as $w) { if ($v == 2) break 2; echo $v, $w; } }", "1112"},
      {"for ($i = 0; $i < 2; $i++) { switch ($i) { case 0: echo 'z'; break 2; } echo 'x'; }", "z"},
      {"for ($i = 0; $i < 2; $i++) { switch ($i) { case 0: continue 2; } echo $i; }", "1"},
      {"switch (5) { case 1: echo 'a'; default: echo 'd'; case 2: echo 'b'; }", "db"},
      {"switch (9) { default: echo 'x'; break; case 1: echo 'a'; default: echo 'y'; }", "y"},
      {"switch ('1') { case 1: echo 'one'; break; case f(): echo 'f'; } function f(){ echo 'F'; return 2; }",
       "one"},
      {"$a = [1, 2]; foreach ($a as $v) { $a[] = $v; echo $v; } echo count_of($a); function count_of($a){ $n = 0; foreach ($a as $v) $n++; return $n; }",
       "124"},
      {"foreach ('str' as $c) echo $c; echo 'end';", "end"},
      {"$a = ['k' => 'v', 3 => 'w']; foreach ($a as $k => $v) echo gettype_of($k), $v;"
       " function gettype_of($k){ return $k === 3 ? 'int' : ($k === 'k' ? 'str' : '?'); }", "strvintw"},
      {"goto b; echo 'skipped'; b: echo 'b';", "b"},
      {"$i = 0; top: echo $i; $i++; if ($i < 3) goto TOP;", "012"},
      {"goto x; x: echo 1; x: echo 2;", "2"},
      {"if (true) { goto out; echo 'no'; } out: echo 'out';", "out"},
      {"$i = 0; while (true) { if ($i++ > 1) goto done; echo $i; } done: echo 'd';", "12d"},
      {"goto inner; if (false) { inner: echo 'in'; } echo 'after';", ""},
      {"echo f(); function f() { return 'first'; } function f() { return 'second'; }", "first"},
      {"$v = 7; $v = $GLOBALS; echo $v; $v = 3; echo $v;", "Array3"},
      {"for ($i = 0; $i < 2; $i++) { static $x = 1; echo $x; $x = 9; }", "11"},
      {"$a = [1]; unset($a[0]); echo count_of($a); unset($nope); function count_of($a){ $n = 0; foreach ($a as $v) $n++; return $n; }",
       "0"},
      {"$x = 1; unset($x); echo isset($x) ? 'set' : 'gone';", "gone"},
      {"include 'whatever.php'; echo 'on';", "on"},
      {"?>html<?php echo 'x';", "x"},
      {"for ($i = 0; $i < 3; $i++): echo $i; endfor;", "012"},
      {"break; echo 'no';", ""},
      {"$i = 0; while ($i < 5) { $i++; if ($i == 2) continue; if ($i == 4) break; echo $i; }", "13"},
  });
}

// A body without a return yields the value of its last expression statement, so e() gives 5 and
// e2() gives 7; an empty body or a bare return gives null. Parameters marked & are still passed by
// value, and missing ones are null. A default is evaluated at each call: d() first reads C as its
// own name, then as the constant it has defined. Calling an array value returns the arguments as
// an array.
TEST(Evaluator, FunctionsClosuresAndEval) {
  // The rows that begin with eval('1;') show that die inside a loop ends the run once an eval has
  // run; without one, die prints its text and the loop goes on to its break. In try blocks,
  // finally runs before the caller sees the returned value, and neither a return nor a throw
  // inside it replaces the outcome already reached.
  expect_outputs({
      {"function f($a, $b = 2) { return $a + $b; } echo f(1), f(1, 5, 9);", "36"},
      {"function g($x) { return $x === null ? 'null' : 'set'; } echo g();", "null"},
      {"function h(&$v) { $v = 1; } $a = 0; h($a); echo $a;", "0"},
      {"function e() { 5; } function e2() { $x = 7; } function e3() {} function e4() { return; }"
       " echo e(), e2(), e3() === null ? 'n' : '-', e4() === null ? 'n' : '-';", "57nn"},
      {"function s() { static $n = 0; $n++; return $n; } echo s(), s();", "11"},
      {"$k = 3; $f = function($x) use ($k) { return $x + $k; }; $k = 10; echo $f(1);", "4"},
      {"$k = 3; $f = function($k) use ($k) { return $k; }; echo $f(8);", "8"},
      {"function d($x = C) { define('C', 'c'); return $x; } echo d(), d();", "Cc"},
      {"$f = 'strtoupper'; echo $f('abc'), STRREV('abc'), strrev('abc');", "ABCcbacba"},
      {"function FooBar() { return 'fb'; } echo foobar(), FOOBAR();", "fbfb"},
      {"$f = 'die'; $f(); echo 'alive';", "alive"},
      {"$f = [1]; $r = $f(7, 8); echo $r[1], $r[0];", "87"},
      {"define('foo', 'strrev'); echo foo('abc') === null ? 'unresolved' : 'called';", "unresolved"},
      {"$f = 'eval'; echo $f('return 9;');", "9"},
      {"function mine() {} $c = function () {}; echo function_exists('MINE') ? 1 : 0, function_exists('BASE64_DECODE') ? 1 : 0,"
       " function_exists('array_push') ? 1 : 0, function_exists('register_shutdown_function') ? 1 : 0,"
       " is_callable($c) ? 1 : 0, function_exists('nope') ? 1 : 0;", "111100"},
      {"echo eval('return 5;'), eval('<?php return 6;'), eval('<?= 7 ?>');", "567"},
      {"eval('function later() { return \"L\"; }'); echo later(); eval('$v = 4;'); echo $v;", "L4"},
      {"$n = create_function('$a', 'return $a * 2;'); echo $n(21), bin2hex($n);", "42006c616d6264615f31"},
      {"function r($n) { return $n <= 1 ? 1 : $n * r($n - 1); } echo r(10);", "3628800"},
      {"eval('1;'); while (1) { die; } echo 'never';", ""},
      {"eval('1;'); for (;;) { exit('x'); } echo 'never';", "x"},
      {"eval('1;'); do { die; } while (1); echo 'never';", ""},
      {"while (1) { die('once'); break; } echo '-went on';", "once-went on"},
      {"try { throw 'boom'; } catch (Exception $e) { echo $e->getMessage(), '|', $e->getCode(); }", "runtime error: boom|0"},
      {"try { echo 'a'; } finally { echo 'f'; }", "af"},
      {"try { echo 1; } finally { throw 'ignored'; } echo 2;", "12"},
      {"function t2() { try { throw 'x'; } catch (E $e) { return 'caught'; } finally { return 'fin'; } } echo t2();",
       "caught"},
      {"function t() { try { return 'try'; } finally { echo 'fin'; } } echo t();", "fintry"},
  });
}

TEST(Evaluator, ErrorsEndTheRun) {
  struct ErrCase {
    const char* program;
    VmError error;
  };
  // A label jumping to itself stops at its own bound of 1,000,000, well before the 5,000,000 ticks
  // that end a while loop. A catch clause does not hold the instruction limit, or an endless loop
  // could outlive it by wrapping itself in try.
  const ErrCase cases[] = {
      {"x: goto x;", VmError::instruction_limit(1'000'000)},
      {"while (1) {}", VmError::instruction_limit(5'000'000)},
      {"try { while (1) {} } catch (Exception $e) { echo 'caught'; }", VmError::instruction_limit(5'000'000)},
      {"function f() { return f(); } f();", VmError::runtime_error("maximum call depth exceeded")},
      {"throw 5;", VmError::runtime_error("5")},
  };
  for (const auto& c : cases) {
    auto r = run_php(std::string("<?php ") + c.program);
    // Stops at the first program that ends normally, since reading error() next needs a failed
    // outcome.
    ASSERT_FALSE(r.outcome) << c.program;
    EXPECT_EQ(r.outcome.error(), c.error) << c.program << ": " << r.outcome.error().message();
  }
}

TEST(Evaluator, RecursionFailsAtCall257) {
  // $deepest is written before the next call is made, so it holds the number of the last call
  // whose body ran.
  auto r = run_php("<?php function f($n) { global $deepest; $deepest = $n; return f($n + 1); } f(1);");
  ASSERT_FALSE(r.outcome);
  EXPECT_EQ(r.outcome.error().message(), "runtime error: maximum call depth exceeded");
  // The @ swallows the depth error, which lets the echo run and show the count: calls 1 to 256
  // enter the body and the 257th is refused.
  auto shown = run_php(
      "<?php function f($n) { global $deepest; $deepest = $n; return f($n + 1); } @f(1); echo $deepest;");
  ASSERT_TRUE(shown.outcome);
  EXPECT_EQ(shown.output, "256");
}

TEST(Evaluator, NestedEvalStopsAtTheDepthLimitAndStillCaptures) {
  // Two passes wrap the code twice, so eval($c) needs three nested evals where the limit allows
  // two.
  auto r = run_php("<?php $c = 'echo 1;'; for ($i = 0; $i < 2; $i++)"
                   " $c = 'eval(base64_decode(\"' . base64_encode($c) . '\"));'; eval($c);",
                   [](PhpVm& vm) { vm.max_eval_depth = 2; });
  ASSERT_TRUE(r.outcome) << r.outcome.error().message();
  // The third nested eval fails with the depth limit inside the second,
  // which swallows it; its code was captured before the test.
  EXPECT_EQ(r.captures.size(), 3u);
  // The innermost code is the only one that prints, and it is the one refused.
  EXPECT_EQ(r.output, "");
}

TEST(Evaluator, ACaughtErrorLetsTheRunGoOn) {
  // The thrown value is a plain string, yet catch (Foo) takes it, so the class name does not
  // filter. The second throw has no try around it and ends the run.
  auto r = run_php("<?php try { throw 'boom'; } catch (Foo $e) { echo 'c'; } finally { echo 'f'; }"
                   " echo 'on'; throw 'after';");
  ASSERT_FALSE(r.outcome);
  EXPECT_EQ(r.outcome.error(), VmError::runtime_error("after"));
  // Output echoed before the fatal throw is kept.
  EXPECT_EQ(r.output, "cfon");
}

TEST(Evaluator, GlobalReadTrace) {
  // 41 bytes is long enough for the trace to show the length in place of the text.
  const std::string long_text(41, 'q');
  // $g is an alias of $GLOBALS, so a read through it is traced too, under the name $g. A missing
  // key is traced as Null.
  const std::string program = "<?php $a = 'hi'; $n = 5; $l = '" + long_text + "';"
                              " $x = $GLOBALS['a'] . $GLOBALS['n'] . $GLOBALS['l'] . $GLOBALS['none'];"
                              " $g = $GLOBALS; $y = $g['a'];";
  // Off unless the instance is told to trace.
  EXPECT_EQ(capture_stderr([&] { (void)run_php(program); }), "");
  const std::string err = capture_stderr([&] {
    (void)run_php(program, [](PhpVm& vm) { vm.set_limits(VmLimits{.trace_global_reads = true}); });
  });
  EXPECT_EQ(err,
            "TRACE: $GLOBALS['a'] => \"hi\"\n"
            "TRACE: $GLOBALS['n'] => Int(5)\n"
            "TRACE: $GLOBALS['l'] => str(41b)\n"
            "TRACE: $GLOBALS['none'] => Null\n"
            "TRACE: $g['a'] => \"hi\"\n");
  // The setting must not carry over from the traced run to a later one.
  EXPECT_EQ(capture_stderr([] { (void)run_php("<?php $a = 1; $b = $GLOBALS['a'];"); }), "");
}

// A variable-variable base of an element write names the variable it
// writes; it once went to a fixed placeholder variable instead.
TEST(Evaluator, VariableVariableElementWriteReachesTheNamedVariable) {
  // An element write through a computed name should act as on a plain variable: it creates an
  // array, appends, nests, or changes one byte of a string. In the second row the append lands on
  // key 0, because 'k' is a string key and does not move the next index.
  expect_outputs({
      {"${'t'}[0] = 'z'; echo $t[0], isset($__varvar__) ? 'placeholder' : '';", "z"},
      {"$n = 'u'; ${$n}['k'] = 'v'; ${$n}[] = 'w'; echo $u['k'], $u[0];", "vw"},
      {"${'m'}[1][2] = 'deep'; echo $m[1][2];", "deep"},
      {"$s = 'abc'; ${'s'}[1] = 'X'; echo $s;", "aXc"},
  });
}

TEST(Evaluator, StatementTicks) {
  // Three expression statements of one literal each: two ticks per
  // statement and one per expression node.
  auto r = run_php("<?php 1; 2; 3;");
  ASSERT_TRUE(r.outcome);
  // 3 statements * (2 + 1) = 9. A change to what a node or statement costs shows up here first,
  // and it also shifts where programs meet the instruction limit.
  EXPECT_EQ(r.ticks, 9u);
  // With no statements nothing is charged, so the open tag itself is free.
  auto empty = run_php("<?php ");
  EXPECT_EQ(empty.ticks, 0u);
}

}  // namespace
}  // namespace tarnwick::php_vm::evaluator
