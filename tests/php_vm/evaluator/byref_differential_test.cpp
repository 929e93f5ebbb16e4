// array_push, array_unshift, array_shift, array_pop, str_replace and
// str_ireplace over arrays, and preg_match into a matches variable, against
// the PHP command-line interpreter, on inputs where the two must agree:
// arrays built by literals and these calls (no holes left by unset, no pop
// before a push), ASCII terms, patterns whose groups all take part.
// Skipped when php8.2 is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "dump_prelude.hpp"
#include "run_util.hpp"
#include "support/php_oracle.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

namespace fs = std::filesystem;

// Small PHP bodies are run both by the PHP command line and by the VM, and the printed text must
// match. The tests only build bodies, from a fixed list or a seeded generator, and hand them to
// expect_same, which does all running and comparing. Each test checks have_php first, because
// expect_same has no expected text without the interpreter.
constexpr const char* kPhp = tarnwick::test_support::kPhpOracle;

std::string php_output(const std::string& program) {
  return tarnwick::test_support::php_oracle_output(program, "-d error_reporting=0");
}

using testing::vm_output;

// A body must not print a newline, since newlines separate the results in PHP's combined output.
// It also runs inside a function for PHP but at top level in the VM, so its result must not depend
// on scope.
void expect_same(const std::vector<std::string>& bodies) {
  std::string php_program = testing::kDumpPrelude;
  std::string vm_program = testing::kDumpPrelude;
  for (size_t i = 0; i < bodies.size(); ++i) {
    // One program for PHP (one start-up), each body in a function of its
    // own so the variables do not meet.
    php_program += "function t" + std::to_string(i) + "() { " + bodies[i] + " } t" +
                   std::to_string(i) + "(); echo \"\\n\";\n";
  }
  const std::string expected = php_output(php_program);
  std::vector<std::string> lines;
  size_t at = 0;
  // Only text ended by a newline becomes a line: "a\nb\n" gives "a" and "b", and a tail without
  // one is dropped. If PHP stops early, the list is therefore shorter than bodies.
  for (size_t nl; (nl = expected.find('\n', at)) != std::string::npos; at = nl + 1) {
    lines.push_back(expected.substr(at, nl - at));
  }
  // This must be an ASSERT: it returns before lines[i] below could read past the end.
  ASSERT_EQ(lines.size(), bodies.size()) << expected;
  for (size_t i = 0; i < bodies.size(); ++i) {
    EXPECT_EQ(vm_output(vm_program + bodies[i]), lines[i]) << bodies[i];
  }
}

bool have_php() { return tarnwick::test_support::php_oracle_available(); }

TEST(ByrefDifferential, FixedCases) {
  if (!have_php()) GTEST_SKIP() << kPhp << " is not installed";
  // A group may be left unmatched only if a later one matches, as in (a)|(b)(c). PHP leaves
  // trailing unmatched groups out of the matches array, while the VM stores them as empty strings.
  expect_same({
      "$a = [1 => 'x']; echo array_push($a, 'y', 'z'), d($a);",
      "$a = [-5 => 'n', 'k' => 1, 4 => 0]; echo array_push($a, 'p'), d($a);",
      "$a = ['a' => 1, 5 => 2]; echo array_unshift($a, 0, 'q'), d($a);",
      "$a = [3 => 'a', 'k' => 'b', 9 => 'c']; echo d(array_shift($a)), d($a);",
      "$a = [0 => 'a', 'x' => 'b']; echo d(array_pop($a)), d($a);",
      "$a = []; echo d(array_pop($a)), d(array_shift($a)), d($a);",
      "$a = [1]; $b = $a; array_push($a, 2); echo d($a), d($b);",
      "echo str_replace(['a', 'b'], ['1', '2'], 'abcab');",
      "echo str_replace(['a', 'b'], ['b', 'c'], 'a');",
      "echo str_ireplace(['A'], ['x'], 'aAb');",
      "echo d(str_replace(['a'], ['b'], ['k' => 'a', 7 => 1]));",
      "echo preg_match('/(\\d+)-(\\w+)/', 'id 42-abc!', $m), d($m);",
      "echo preg_match('/q/', 'abc', $m), d($m);",
      "echo preg_match('/(a)|(b)(c)/', 'bc', $m), d($m);",
      "echo preg_match('~A.C~i', 'xabcy', $m), d($m);",
  });
}

// Random runs of push, unshift and shift on arrays with mixed keys, ending
// with pops.
TEST(ByrefDifferential, RandomArraySequences) {
  if (!have_php()) GTEST_SKIP() << kPhp << " is not installed";
  // The fixed seed and plain remainders produce the same 40 bodies on each run, so a failure can
  // be repeated.
  std::mt19937 rng(29);
  // Returns a PHP literal: an integer from 0 to 99, a quoted 's0' to 's9', or null. A removed null
  // dumps as N, just as removal from an empty array does; the array dump printed after it tells
  // the two apart.
  auto value = [&]() -> std::string {
    const int k = static_cast<int>(rng() % 3);
    if (k == 0) return std::to_string(rng() % 100);
    if (k == 1) return "'s" + std::to_string(rng() % 10) + "'";
    return "null";
  };
  std::vector<std::string> bodies;
  for (int run = 0; run < 40; ++run) {
    std::string body = "$a = [";
    const int initial = static_cast<int>(rng() % 5);
    for (int i = 0; i < initial; ++i) {
      // About half the elements get a key, drawn from a small range so that duplicates occur. An
      // element without a key takes the one after the largest integer key so far: "7 => 's1',
      // null" puts the null at 8.
      if (rng() % 2) body += (rng() % 2 ? "'k" + std::to_string(rng() % 4) + "'" : std::to_string(rng() % 20)) + " => ";
      body += value() + ", ";
    }
    body += "]; ";
    const int ops = 1 + static_cast<int>(rng() % 6);
    for (int i = 0; i < ops; ++i) {
      switch (rng() % 3) {
        case 0: {
          std::string vals = value();
          if (rng() % 2) vals += ", " + value();
          body += "echo array_push($a, " + vals + "), d($a); ";
          break;
        }
        case 1: body += "echo array_unshift($a, " + value() + "), d($a); "; break;
        default: body += "echo d(array_shift($a)), d($a); "; break;
      }
    }
    // Two pops also reach the empty array when fewer than two elements remain: with one left, the
    // dumps are its value, N and [].
    body += "echo d(array_pop($a)), d(array_pop($a)), d($a);";
    bodies.push_back(body);
  }
  expect_same(bodies);
}

TEST(ByrefDifferential, RandomReplacements) {
  if (!have_php()) GTEST_SKIP() << kPhp << " is not installed";
  std::mt19937 rng(31);
  // The length runs from 0 to max_len inclusive, so empty search terms occur. The alphabet must
  // hold no quote or backslash, because the text is pasted between single quotes.
  auto text = [&](size_t max_len, const char* alphabet) {
    std::string s;
    const size_t len = rng() % (max_len + 1);
    for (size_t i = 0; i < len; ++i) s += alphabet[rng() % std::strlen(alphabet)];
    return s;
  };
  std::vector<std::string> bodies;
  for (int run = 0; run < 60; ++run) {
    const int terms = 1 + static_cast<int>(rng() % 3);
    std::string search = "[";
    std::string replace = "[";
    // Both lists grow together, so each term has its own replacement. Replacements can contain a
    // and b, so a later term may change what an earlier one wrote.
    for (int i = 0; i < terms; ++i) {
      search += "'" + text(2, "abAB") + "', ";
      replace += "'" + text(3, "xyab") + "', ";
    }
    search += "]";
    replace += "]";
    const char* fn = rng() % 2 ? "str_replace" : "str_ireplace";
    std::string subject;
    if (rng() % 3 == 0) {
      subject = "['" + text(10, "abAB-") + "', 'k' => '" + text(10, "abAB-") + "']";
    } else {
      subject = "'" + text(12, "abAB-") + "'";
    }
    bodies.push_back(std::string("echo d(") + fn + "(" + search + ", " + replace + ", " + subject + "));");
  }
  expect_same(bodies);
}

}  // namespace
}  // namespace tarnwick::php_vm::evaluator
