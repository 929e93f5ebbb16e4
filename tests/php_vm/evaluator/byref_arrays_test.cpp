// The call forms that write an array or a matches variable given as an
// argument: array_push, array_unshift, array_pop, array_shift, array_splice,
// preg_match, preg_match_all and the one-argument parse_str. Each row is a
// program and what it prints through the dump helper `d`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dump_prelude.hpp"
#include "run_util.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using testing::error_of;
using testing::kDumpPrelude;
using testing::run_php;

TEST(ByrefArrays, PushAndUnshift) {
  testing::expect_dumped_outputs({
      {"$a = [1 => 'x']; echo array_push($a, 'y'), d($a);", "2[1=>\"x\",2=>\"y\",]"},
      {"$a = []; echo array_push($a, 'y'), d($a);", "1[0=>\"y\",]"},
      {"$a = [-5 => 'n', 'k' => 1]; array_push($a, 'p', 'q'); echo d($a);",
       "[-5=>\"n\",'k'=>1,0=>\"p\",1=>\"q\",]"},
      // The next key follows the largest integer key, also after a keyed
      // write and a pop in between.
      {"$a = []; array_push($a, 1); $a[10] = 2; array_push($a, 3); array_pop($a); array_pop($a);"
       " array_push($a, 4); echo d($a);",
       "[0=>1,1=>4,]"},
      {"$a = ['a' => 1, 5 => 2]; echo array_unshift($a, 0), d($a);", "3[0=>0,'a'=>1,1=>2,]"},
      {"$a = [7 => 'x']; array_unshift($a, 'p', 'q'); echo d($a);", "[0=>\"p\",1=>\"q\",2=>\"x\",]"},
      // Arguments are evaluated after the target is read; they see the
      // variable as it was.
      {"$a = [1]; echo array_push($a, count($a)), d($a);", "2[0=>1,1=>1,]"},
      {"$a = [1]; array_push($a, ($a = [7]) ? 2 : 0); echo d($a);", "[0=>1,1=>2,]"},
      {"$a = [1, 2]; array_pop($a); $b = $a; array_push($b, ($b = 'gone') ? 3 : 0); echo d($a), d($b);",
       "[0=>1,][0=>1,1=>3,]"},
  });
}

TEST(ByrefArrays, PopAndShift) {
  testing::expect_dumped_outputs({
      {"$a = []; echo d(array_pop($a)), d($a);", "N[]"},
      {"$a = [0 => 'a', 'x' => 'b']; echo d(array_pop($a)), d($a);", "\"b\"[0=>\"a\",]"},
      {"$a = [3 => 'a', 'k' => 'b', 9 => 'c']; echo d(array_shift($a)), d($a);",
       "\"a\"['k'=>\"b\",0=>\"c\",]"},
      {"$a = []; echo d(array_shift($a)), d($a);", "N[]"},
      {"$a = ['only']; array_shift($a); array_push($a, 'z'); echo d($a);", "[0=>\"z\",]"},
  });
}

TEST(ByrefArrays, Splice) {
  testing::expect_dumped_outputs({
      {"$a = ['a' => 1, 'b' => 2, 'c' => 3]; echo d(array_splice($a, 1)), d($a);",
       "[0=>2,1=>3,][0=>1,]"},
      {"$a = [1, 2, 3]; echo d(array_splice($a, -1, -1)), d($a);", "[][0=>1,1=>2,2=>3,]"},
      {"$a = [1, 2, 3]; echo d(array_splice($a, 1, 99)), d($a);", "[0=>2,1=>3,][0=>1,]"},
      {"$a = [1, 2, 3, 4]; echo d(array_splice($a, 1, 2, ['x', 'y', 'z'])), d($a);",
       "[0=>2,1=>3,][0=>1,1=>\"x\",2=>\"y\",3=>\"z\",4=>4,]"},
      {"$a = [1, 2]; array_splice($a, 0, 0, 'v'); echo d($a);", "[0=>\"v\",1=>1,2=>2,]"},
      {"$a = [1, 2, 3]; echo d(array_splice($a, -2, 1)), d($a);", "[0=>2,][0=>1,1=>3,]"},
      {"$a = [1, 2, 3]; echo d(array_splice($a, -10, 1)), d($a);", "[0=>1,][0=>2,1=>3,]"},
      {"$a = [1, 2, 3]; echo d(array_splice($a, 5)), d($a);", "[][0=>1,1=>2,2=>3,]"},
      {"$a = [1, 2, 3]; echo d(array_splice($a, 1, PHP_INT_MAX)), d($a);", "[0=>2,1=>3,][0=>1,]"},
      {"$s = 'text'; echo d(array_splice($s, 1)), d($s);", "[]\"text\""},
      // Not a plain variable: the library's array_splice on the value; the
      // element itself is not changed.
      {"$o = ['k' => [1, 2, 3]]; echo d(array_splice($o['k'], 1, 1)), d($o['k']);",
       "[0=>2,][0=>1,1=>2,2=>3,]"},
      // ... and NULL where the library does not take the call.
      {"$o = ['k' => [1, 2, 3]]; echo d(array_splice($o['k'], 1)), d($o['k']);",
       "N[0=>1,1=>2,2=>3,]"},
  });
}

// The target must be a plain variable holding an array; anything else goes
// on by value and leaves the variable alone.
TEST(ByrefArrays, FormsThatAreNotTaken) {
  testing::expect_dumped_outputs({
      {"$o = ['l' => [1]]; array_push($o['l'], 2); echo d($o);", "['l'=>[0=>1,],]"},
      {"$n = 'abc'; array_push($n, 1); array_pop($n); echo d($n);", "\"abc\""},
      {"$v = 'a'; $a = [1]; array_push($$v, 2); echo d($a);", "[0=>1,]"},
      {"$u = null; array_shift($u); echo d($u);", "N"},
  });
}

// The array read through the variable is shared with other holders; they
// keep what they had.
TEST(ByrefArrays, SharedArraysAreCopiedBeforeTheChange) {
  testing::expect_dumped_outputs({
      {"$a = [1]; $b = $a; array_push($a, 2); echo d($a), d($b);", "[0=>1,1=>2,][0=>1,]"},
      {"$a = [1, 2]; $b = $a; array_pop($a); echo d($a), d($b);", "[0=>1,][0=>1,1=>2,]"},
      {"$a = [1, 2]; $b = $a; array_shift($a); array_unshift($a, 9); echo d($a), d($b);",
       "[0=>9,1=>2,][0=>1,1=>2,]"},
      {"$a = [1, 2]; $b = $a; array_splice($a, 0, 1); echo d($a), d($b);", "[0=>2,][0=>1,1=>2,]"},
      {"$a = [1]; function f($x) { array_push($x, 2); return $x; } $c = f($a); echo d($a), d($c);",
       "[0=>1,][0=>1,1=>2,]"},
      // Inside a function a global name is written through the global
      // scope.
      {"$g = [1]; function h() { global $g; array_push($g, 2); } h(); echo d($g);", "[0=>1,1=>2,]"},
  });
}

// An argument that fails ends the call before anything is written.
TEST(ByrefArrays, ArgumentErrorsWriteNothing) {
  testing::expect_dumped_outputs({
      {"function r($n) { return r($n + 1); } $a = [1];"
       " try { array_push($a, 2, r(0)); } catch (Exception $e) {} echo d($a);",
       "[0=>1,]"},
      {"function r($n) { return r($n + 1); } $a = [1, 2];"
       " try { array_splice($a, 0, 1, r(0)); } catch (Exception $e) {} echo d($a);",
       "[0=>1,1=>2,]"},
      {"function r($n) { return r($n + 1); } $m = 'keep';"
       " try { preg_match('/a/', r(0), $m); } catch (Exception $e) {} echo d($m);",
       "\"keep\""},
  });
}

TEST(ByrefArrays, GrowthHonoursTheArraySizeLimit) {
  // A push loop ends at the pool's array cap, as element writes do.
  auto r = run_php("<?php $a = []; x: array_push($a, 1); goto x;",
                   [](PhpVm& vm) { vm.set_limits(VmLimits::for_job(1'000'000, VmDeadline::none())); });
  EXPECT_EQ(error_of(r), "array size limit exceeded (10001 entries)");

  struct Row {
    const char* program;
    const char* error;
  };
  const Row rows[] = {
      {"$a = [1, 2]; array_push($a, 3, 4);", "array size limit exceeded (4 entries)"},
      {"$a = [1, 2]; array_unshift($a, 3, 4);", "array size limit exceeded (4 entries)"},
      {"$a = [1, 2]; array_splice($a, 0, 1, [7, 8, 9]);", "array size limit exceeded (4 entries)"},
  };
  for (const auto& row : rows) {
    auto limited = run_php(std::string(kDumpPrelude) + row.program + " echo d($a);",
                           [](PhpVm& vm) { vm.max_array_size = 3; });
    EXPECT_EQ(error_of(limited), row.error) << row.program;
    EXPECT_EQ(limited.output, "") << row.program;
  }
  // Within the cap, and shrinking or same-sized changes, pass.
  auto fits = run_php(std::string(kDumpPrelude) +
                          "$a = [1, 2]; array_push($a, 3); array_splice($a, 0, 1, [7]);"
                          " array_shift($a); array_unshift($a, 5); echo d($a);",
                      [](PhpVm& vm) { vm.max_array_size = 3; });
  EXPECT_TRUE(fits.outcome) << error_of(fits);
  EXPECT_EQ(fits.output, "[0=>5,1=>2,2=>3,]");
}

TEST(ByrefArrays, TableDropperCapturesItsPayload) {
  auto r = run_php(
      "<?php $r=range('a','z'); $p=[]; foreach(explode(',','4,2,7,14') as $i) array_push($p,$r[$i]);"
      " eval(implode('',$p).' 1;');");
  ASSERT_TRUE(r.outcome) << error_of(r);
  ASSERT_EQ(r.captures.size(), 1u);
  EXPECT_EQ(r.captures[0], "echo 1;");
  EXPECT_EQ(r.output, "1");
}

TEST(ByrefRegex, MatchIntoVariable) {
  testing::expect_dumped_outputs({
      {"echo preg_match('/(a)(b)?/', 'a', $m), d($m);", "1[0=>\"a\",1=>\"a\",2=>\"\",]"},
      {"echo preg_match('/(/', 'x', $m), d($m);", "0[]"},
      {"$m = 'old'; echo preg_match('/z/', 'abc', $m), d($m);", "0[]"},
      {"echo preg_match('~A~i', 'xa', $m), d($m);", "1[0=>\"a\",]"},
      {"echo preg_match('~A~', 'xa', $m);", "0"},
      // Modifiers other than i are ignored; a dot always matches a newline.
      {"echo preg_match('/a.b/mx', \"a\\nb\", $m), d($m);", "1[0=>\"a\nb\",]"},
      {"echo preg_match('{b+}', 'abbbc', $m), d($m);", "1[0=>\"bbb\",]"},
      // Back-references run on the backtracking engine.
      {"$m = [1]; echo preg_match('/(a)\\1/', 'aa', $m), d($m);", "1[0=>\"aa\",1=>\"a\",]"},
      // A third argument that is not a plain variable is neither evaluated
      // nor written; the result still counts.
      {"$o = ['m' => 'keep']; echo preg_match('/b/', 'abc', $o['m']), d($o);", "1['m'=>\"keep\",]"},
      // The subject is matched as bytes: an invalid UTF-8 byte comes back as it is.
      {"echo preg_match('/a(.)b/', \"a\\xffb\", $m), bin2hex($m[1]);", "1ff"},
  });
}

TEST(ByrefRegex, MatchAllIntoVariable) {
  testing::expect_dumped_outputs({
      {"echo preg_match_all('/\\d/', '1a2', $m), d($m);", "2[0=>[0=>\"1\",1=>\"2\",],]"},
      {"echo preg_match_all('/(x)(y)?/', 'xyx', $m), d($m);",
       "2[0=>[0=>\"xy\",1=>\"x\",],1=>[0=>\"x\",1=>\"x\",],2=>[0=>\"y\",1=>\"\",],]"},
      {"echo preg_match_all('/(q)/', 'abc', $m), d($m);", "0[0=>[],1=>[],]"},
      {"echo preg_match_all('/x*/', 'ax', $m), d($m);", "3[0=>[0=>\"\",1=>\"x\",2=>\"\",],]"},
      {"echo preg_match_all('/[a-z]+/i', 'Ab cD', $m), d($m);", "2[0=>[0=>\"Ab\",1=>\"cD\",],]"},
      {"echo preg_match_all('/(/', 'x', $m), d($m);", "0[]"},
  });
}

TEST(ByrefRegex, MatchAllStopsAtItsMatchCap) {
  auto r = run_php(
      "<?php $s = str_repeat('1', 150000); echo preg_match_all('/\\d/', $s, $m), ' ', count($m[0]),"
      " ' ', $m[0][99999];");
  ASSERT_TRUE(r.outcome) << error_of(r);
  EXPECT_EQ(r.output, "100000 100000 1");
}

// preg_match_all counts a tick before matches 0, 1024, 2048 and so on, so
// 1,025 matches cost one tick more than 1,024.
TEST(ByrefRegex, MatchAllTicksEveryThousandTwentyFourMatches) {
  auto ticks_for = [](int matches) {
    return run_php("<?php $s = str_repeat('a', " + std::to_string(matches) +
                   "); preg_match_all('/a/', $s, $m);")
        .ticks;
  };
  EXPECT_EQ(ticks_for(1024), ticks_for(1));
  EXPECT_EQ(ticks_for(1025), ticks_for(1) + 1);
  EXPECT_EQ(ticks_for(2049), ticks_for(1) + 2);

  // The tick's limit ends the call and the matches variable is untouched.
  auto limited = run_php(
      "<?php $m = 'before'; $s = str_repeat('a', 200000); preg_match_all('/a/', $s, $m);",
      [](PhpVm& vm) { vm.max_ticks = 60; });
  EXPECT_EQ(error_of(limited), "instruction limit exceeded (60)");
}

// Many groups times many matches would build far more entries than the
// run's byte budget allows; the collection stops inside the call (so the
// error is caught there) and nothing is stored.
TEST(ByrefRegex, MatchAllHonoursTheByteBudget) {
  const std::string program =
      "<?php $s = str_repeat('a', 100000);"
      " try { preg_match_all('/(a)()()()()()()()/', $s, $m); } catch (Exception $e) { echo 'caught '; }"
      " echo isset($m) ? count($m) : 'unset';";
  auto r = run_php(program, [](PhpVm& vm) { vm.memory_limit = 4 << 20; });
  EXPECT_TRUE(r.outcome) << error_of(r);
  EXPECT_EQ(r.output, "caught unset");
  auto roomy = run_php(program, [](PhpVm& vm) { vm.memory_limit = 400 << 20; });
  EXPECT_TRUE(roomy.outcome) << error_of(roomy);
  EXPECT_EQ(roomy.output, "9");
}

TEST(ByrefRegex, MatchedCodeReachesEval) {
  auto r = run_php("<?php preg_match('/eval\\((.+)\\);/s','eval(echo 2;);',$m); eval($m[1]);");
  ASSERT_TRUE(r.outcome) << error_of(r);
  ASSERT_EQ(r.captures.size(), 1u);
  EXPECT_EQ(r.captures[0], "echo 2;");
  EXPECT_EQ(r.output, "2");
}

TEST(ByrefParseStr, OneArgumentSetsVariables) {
  testing::expect_dumped_outputs({
      {"echo d(parse_str('a=1&b[]=2&&c')), d($a), d($c), d(isset($b));", "N\"1\"\"\"F"},
      {"parse_str('x%3Dy=1&q=a%26b+c'); echo d($q), d(${'x=y'});", "\"a&b c\"\"1\""},
      {"$k = 'old'; parse_str('k=new&k=newer&x[y]=1'); echo $k, isset($x) ? 'set' : 'unset';",
       "newerunset"},
      {"function f() { parse_str('loc=1'); return $loc; } echo f(), isset($loc) ? 'leak' : '';", "1"},
  });
}

// A tick before the first piece and before every 256th, empty pieces
// counted.
TEST(ByrefParseStr, OneArgumentTicksEvery256Pieces) {
  auto ticks_for = [](int pieces) {
    std::string q;
    for (int i = 0; i < pieces; ++i) q += i == 0 ? "a=1" : "&";
    return run_php("<?php parse_str('" + q + "');").ticks;
  };
  EXPECT_EQ(ticks_for(256), ticks_for(1));
  EXPECT_EQ(ticks_for(257), ticks_for(1) + 1);
  EXPECT_EQ(ticks_for(513), ticks_for(1) + 2);
}

// The sandbox corpus's dropper of this group: every layer it plants
// through a by-reference call reaches eval.
TEST(ByrefDroppers, EveryLayerIsCaptured) {
  std::ifstream in(std::filesystem::path(TARNWICK_TEST_DATA_DIR) / "php_sandbox" / "byref_droppers.php",
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  auto r = run_php(text.str(), [](PhpVm& vm) { vm.set_limits(VmLimits::for_job(1'000'000, VmDeadline::none())); });
  // Its last loop pushes past the pool's array cap.
  EXPECT_EQ(error_of(r), "array size limit exceeded (10001 entries)");
  const std::vector<std::string> expected = {"system(\"id\");", "echo 1;", "echo 2;", "echo 3;",
                                             "echo 4;"};
  EXPECT_EQ(r.captures, expected);
  EXPECT_EQ(r.output, "1234");
}

}  // namespace
}  // namespace tarnwick::php_vm::evaluator
