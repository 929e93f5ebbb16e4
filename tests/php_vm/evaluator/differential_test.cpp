// The interpreter against the PHP command-line interpreter on programs where
// the two must print the same bytes: integer arithmetic without overflow,
// concatenation, division by non-zero numbers, array keys, goto, loops with
// nested break and continue levels, switch on integers, defaults,
// recursion and eval. Skipped when php8.2 is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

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
    // integer arithmetic, concatenation, division, keys
    "<?php $x = 5; $x += 2; $x *= 3; $x -= 4; echo $x, ' ', $x % 5, ' ', -$x % 4, ' ', 17 - 3 * 4;",
    "<?php echo 7 / 2, ' ', 6 / 3, ' ', 1 / 3, ' ', -9 / 4, ' ', 10 / 4 * 2;",
    "<?php echo 'a' . 1 . 2.5 . true . null . 'z', ' ', 1 . '' . -3;",
    "<?php $a = [5 => 'a', 'b', '7' => 'c', 'x' => 'd', 'e']; foreach ($a as $k => $v) echo $k, '=', $v, ';';",
    "<?php $b = []; $b[3] = 1; $b[] = 2; $b['k'] = 3; $b[] = 4; foreach ($b as $k => $v) echo $k, ':', $v, ' ';",
    "<?php $a = ['1' => 'i', '01' => 's', true => 'b', 2.7 => 'f']; foreach ($a as $k => $v) echo $k, $v, ',';",
    "<?php $m = [[1, 2], [3, 4]]; $m[1][] = 5; $m[2]['x'] = 6; echo $m[1][2], $m[2]['x'], $m[0][1];",
    "<?php $s = 'hello'; $s[0] = 'J'; echo $s, $s[-1], $s[1];",
    "<?php echo 1 << 3, ' ', 255 >> 2, ' ', 6 & 3, ' ', 6 | 3, ' ', 6 ^ 3, ' ', ~7;",
    "<?php echo 10 == '10', 3 < 5, '' === '', 1 != 2 ? 'ne' : 'eq';",
    // goto
    "<?php $i = 0; start: $i++; if ($i < 5) goto start; echo $i; goto end; echo 'skipped'; end: echo '!';",
    // loops and levels
    "<?php for ($i = 0; $i < 4; $i++) { for ($j = 0; $j < 4; $j++) { if ($j == 2) continue 2; if ($i == 3) break 2; echo $i, $j, ' '; } }",
    "<?php $i = 0; while (true) { $i++; if ($i % 2) continue; if ($i > 8) break; echo $i; }",
    "<?php $i = 10; do { echo $i--; } while ($i > 7);",
    "<?php foreach ([1, 2, 3] as $a) { foreach ([10, 20] as $b) { if ($b == 20 && $a == 2) continue 2; echo $a + $b, ','; } }",
    // switch on integers
    "<?php foreach ([1, 2, 3, 9] as $n) { switch ($n) { case 1: echo 'one'; case 2: echo 'two'; break; case 3: echo 'three'; break; default: echo 'other'; } echo '|'; }",
    // defaults and recursion
    "<?php function f($a, $b = 10, $c = 'c') { return $a . '-' . $b . '-' . $c; } echo f(1), ' ', f(1, 2), ' ', f(1, 2, 3);",
    "<?php function fib($n) { return $n < 2 ? $n : fib($n - 1) + fib($n - 2); } echo fib(20);",
    "<?php function fact($n) { if ($n <= 1) return 1; return $n * fact($n - 1); } echo fact(15);",
    "<?php function acc($n) { $t = 0; for ($i = 1; $i <= $n; $i++) $t += $i; return $t; } echo acc(10), acc(100);",
    // eval
    "<?php $code = 'return 6 * 7;'; echo eval($code), eval('$z = 3; return $z + 1;'), $z;",
    "<?php eval('function g($x) { return $x * 2; }'); echo g(21); eval('echo \"in eval\";');",
    "<?php $f = function ($x) use (&$y) { return $x + 1; }; echo $f(41);",
};

TEST(Differential, ProgramsPrintWhatPhpPrints) {
  if (!tarnwick::test_support::php_oracle_available()) GTEST_SKIP() << "php8.2 is not installed";
  for (const char* program : kPrograms) {
    EXPECT_EQ(vm_output(program), php_output(program)) << program;
  }
}

// Random integer expressions of small operands: + - * % and / by non-zero,
// with parentheses, printed one per line in one program.
TEST(Differential, GeneratedIntegerExpressions) {
  if (!tarnwick::test_support::php_oracle_available()) GTEST_SKIP() << "php8.2 is not installed";
  std::mt19937 rng(24);
  std::uniform_int_distribution<int> operand(-50, 50);
  std::uniform_int_distribution<int> pick(0, 5);
  const auto atom = [&] {
    int v = operand(rng);
    if (v == 0) v = 7;
    return "(" + std::to_string(v) + ")";
  };
  std::string program = "<?php\n";
  for (int line = 0; line < 300; ++line) {
    std::string e = atom();
    for (int k = 0; k < 4; ++k) {
      static const char* kOps[] = {" + ", " - ", " * ", " % ", " / ", " . "};
      e = "(" + e + kOps[pick(rng)] + atom() + ")";
    }
    program += "echo " + e + ", \"\\n\";\n";
  }
  EXPECT_EQ(vm_output(program), php_output(program));
}

}  // namespace
}  // namespace tarnwick::php_vm
