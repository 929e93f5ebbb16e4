// Pattern rewriting, array callbacks, sorts, output buffers, constants and
// argument access against the PHP command-line interpreter, on inputs where
// the two must print the same bytes: no e modifier, closures as
// preg_replace_callback's callback, one array for array_map, lower-case
// words for the sorts. Skipped when php8.2 is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "php_vm/php_vm.hpp"
#include "support/php_oracle.hpp"
#include "run_util.hpp"

namespace tarnwick::php_vm {
namespace {

namespace fs = std::filesystem;


// Runs the whole program text, opening tag included, through the installed interpreter. Error
// reporting is set to 0 so that notices and warnings do not mix into the bytes being compared.
std::string php_output(const std::string& program) {
  return tarnwick::test_support::php_oracle_output(program, "-d error_reporting=0");
}

using evaluator::testing::vm_output;

// Each entry is a complete program. Adjacent literals join into one string, so only the comma ends
// an entry, and a dropped comma would silently merge two programs. The array_filter entry without
// a callback, for example, must keep its keys and print "1=1 4=a 7=2.5 x=y ".
const char* const kPrograms[] = {
    "<?php echo preg_replace('/(\\w+)@(\\w+)/', '$2 at \\1', 'ann@host bob@box'), '|',"
    " preg_replace('#[aeiou]#i', '', 'ObfUscAted'), '|',"
    " preg_replace('~(a)(b)?~', '[$2|$1]', 'xaby a');",
    "<?php echo preg_replace('/^\\s+|\\s+$/m', '', \"  one \\n  two  \"), '|', preg_replace('/(.)\\1/', '$1', 'aabbcd');",
    "<?php echo preg_replace_callback('/\\d+/', function ($m) { return $m[0] * 2; }, 'a1 b22 c333'), '|',"
    " preg_replace_callback('/(x)?(\\d)/', function ($m) { return count($m) . $m[1]; }, '1x2'), '|',"
    " preg_replace_callback('/./', function ($m) { return strtoupper($m[0]); }, 'abc');",
    "<?php $k = 3; echo preg_replace_callback('/[a-z]/', function ($m) use ($k) { return chr(ord($m[0]) + $k); }, 'abc xyz');",
    "<?php foreach (array_map('strrev', ['k' => 'ab', 5 => 'cd', 'ef']) as $k => $v) echo $k, '=', $v, ' ';",
    "<?php foreach (array_map(function ($v) { return $v * $v; }, [3 => 2, 1 => 3]) as $k => $v) echo $k, '=', $v, ' ';",
    "<?php foreach (array_filter([0, 1, '', '0', 'a', null, [], 2.5, 'x' => 'y']) as $k => $v) echo $k, '=', $v, ' ';",
    "<?php foreach (array_filter([1, 2, 3, 4, 5, 6], function ($v) { return $v % 3; }) as $k => $v) echo $k, '=', $v, ' ';",
    "<?php $a = ['pear', 'apple', 'fig', 'apples', 'banana']; sort($a); echo implode(',', $a), '|';"
    " rsort($a); echo implode(',', $a);",
    "<?php ob_start(); echo 'inner'; $s = ob_get_clean(); echo strlen($s), $s; ob_start(); echo 'a'; ob_start();"
    " echo 'b'; $t = ob_get_clean(); $u = ob_get_clean(); echo $t, $u;",
    "<?php define('GREETING', 'hi'); echo GREETING, defined('GREETING') ? 'y' : 'n', defined('OTHER') ? 'y' : 'n';",
    "<?php function f() { return implode(',', func_get_args()) . func_num_args() . func_get_arg(1); }"
    " echo f('a', 'b', 'c'), '|', f(1, 2);",
};

TEST(CallbacksDifferential, ProgramsPrintWhatPhpPrints) {
  if (!tarnwick::test_support::php_oracle_available()) GTEST_SKIP() << "php8.2 is not installed";
  // A mismatch does not stop the loop, so one run reports every program that differs, each with
  // its text.
  for (const char* program : kPrograms) EXPECT_EQ(vm_output(program), php_output(program)) << program;
}

TEST(CallbacksDifferential, GeneratedWordSorts) {
  if (!tarnwick::test_support::php_oracle_available()) GTEST_SKIP() << "php8.2 is not installed";
  // The fixed seed and the plain remainders below give the same words on every run and with every
  // standard library, so a failure can be repeated.
  std::mt19937 rng(7);
  for (int round = 0; round < 5; ++round) {
    std::string words;
    for (int i = 0; i < 12; ++i) {
      if (i > 0) words += ", ";
      words += '\'';
      // One to five letters, never an empty word.
      const int len = 1 + static_cast<int>(rng() % 5);
      // Only a to d: duplicates and shared prefixes become likely, no word looks like a number to
      // sort, and nothing needs escaping inside the quotes.
      for (int c = 0; c < len; ++c) words += static_cast<char>('a' + rng() % 4);
      words += '\'';
    }
    // The pattern runs over the words joined in descending order, so a run of a's can cross a word
    // border. The words 'ab' and 'ca' would print "ab ca|ca ab|c<baa>"; without a b after the run,
    // $2 is empty.
    const std::string program = "<?php $a = [" + words + "]; sort($a); echo implode(' ', $a), '|'; rsort($a);"
                                " echo implode(' ', $a), '|'; echo preg_replace('/(a+)(b)?/', '<$2$1>', implode('', $a));";
    EXPECT_EQ(vm_output(program), php_output(program)) << program;
  }
}

}  // namespace
}  // namespace tarnwick::php_vm
