// Differential tests against the PHP command-line interpreter, on inputs
// where the array group and PHP agree: count, range counting up, in_array
// on values of one type, array_pad of lists, array_sum of integers,
// array_pop, current/next/reset/end walks that never step back from past
// the end, and hash_hmac. (Where they differ on purpose, such as range
// counting down without a step or loose comparison across types, the
// tables of the other tests hold.) Skipped when no `php` is on the PATH.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "array_fixture.hpp"
#include "php_vm/builtins/state.hpp"
#include "support/php_oracle.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace array_fixture;

// The PHP side of `show` (array_fixture.hpp), for the kinds these cases use.
constexpr const char* kPhpPrelude = R"(<?php
function q($s) {
  $o = "'";
  for ($i = 0; $i < strlen($s); $i++) {
    $c = ord($s[$i]);
    $o .= ($c >= 0x20 && $c < 0x7f && $c != 0x5c && $c != 0x27) ? $s[$i] : sprintf('\\x%02x', $c);
  }
  return $o . "'";
}
function show($v) {
  if (is_null($v)) return 'null';
  if (is_bool($v)) return $v ? 'true' : 'false';
  if (is_int($v)) return (string)$v;
  if (is_string($v)) return q($v);
  if (is_array($v)) {
    $p = [];
    foreach ($v as $k => $x) $p[] = (is_int($k) ? $k : q($k)) . '=>' . show($x);
    return '[' . implode(', ', $p) . ']';
  }
  return '?';
}
function s($h) { return hex2bin($h); }
)";

bool php_available() { return test_support::php_oracle_available(); }

std::string hex(std::string_view bytes) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 15]);
  }
  return out;
}

// A PHP expression for a value of the kinds the cases use.
std::string php_literal(const PhpValue& v) {
  switch (v.kind()) {
    case PhpValue::Kind::Null: return "null";
    case PhpValue::Kind::Bool: return v.bool_value() ? "true" : "false";
    case PhpValue::Kind::Int: return "(" + std::to_string(v.int_value()) + ")";
    case PhpValue::Kind::String: return "s('" + hex(v.string_value().view()) + "')";
    case PhpValue::Kind::Array: {
      std::string out = "[";
      for (const auto item : v.array_value().map()) {
        out += item.key.is_int() ? "(" + std::to_string(item.key.int_value()) + ")"
                                 : "s('" + hex(item.key.string_value().view()) + "')";
        out += "=>" + php_literal(item.value) + ",";
      }
      return out + "]";
    }
    default: return "null";
  }
}

// Runs the statements (each printing one line) and returns the lines.
std::vector<std::string> run_php(const std::vector<std::string>& statements) {
  std::string program = kPhpPrelude;
  for (const auto& s : statements) program += s + "\n";
  return test_support::php_oracle_lines(program, "-d error_reporting=0 -d display_errors=0");
}

struct Case {
  std::string php;       // a PHP statement printing one line
  std::string expected;  // what the library answers
};

// One call of `name` on `args`, and the same call in PHP (whose array_pop
// takes a variable: the value form here answers what it would remove).
Case call_case(const char* name, const std::vector<PhpValue>& args) {
  std::string php = "$t = [";
  for (const auto& a : args) php += php_literal(a) + ", ";
  php += std::string("]; echo show(") + name + "(";
  for (size_t i = 0; i < args.size(); ++i) php += (i ? ", " : "") + ("$t[" + std::to_string(i) + "]");
  return {php + ")), \"\\n\";", show(call(name, args))};
}

void expect_php_agrees(const std::vector<Case>& cases) {
  std::vector<std::string> statements;
  for (const auto& c : cases) statements.push_back(c.php);
  const auto lines = run_php(statements);
  ASSERT_EQ(lines.size(), cases.size()) << "php printed an unexpected number of lines";
  int mismatches = 0;
  for (size_t i = 0; i < cases.size() && mismatches < 20; ++i) {
    if (lines[i] != cases[i].expected) {
      ++mismatches;
      ADD_FAILURE() << cases[i].php << "\n  php:  " << lines[i] << "\n  ours: " << cases[i].expected;
    }
  }
}

class PhpDifferential : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!php_available()) GTEST_SKIP() << "php is not installed";
  }
  std::mt19937_64 rng_{0x7a11c0de};
  int64_t pick(int64_t lo, int64_t hi) {
    return std::uniform_int_distribution<int64_t>(lo, hi)(rng_);
  }
  PhpValue int_list(size_t n, int64_t lo, int64_t hi) {
    std::vector<std::pair<PhpArrayKey, PhpValue>> pairs;
    for (size_t i = 0; i < n; ++i) pairs.emplace_back(K(static_cast<int64_t>(i)), I(pick(lo, hi)));
    return PhpValue::from_array(PhpArray::from_pairs(std::move(pairs)));
  }
  std::string bytes(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(pick(0, 255)));
    return s;
  }
};

TEST_F(PhpDifferential, CountRangeInArrayPadSumPop) {
  std::vector<Case> cases;
  for (int i = 0; i < 40; ++i) {
    const PhpValue a = int_list(static_cast<size_t>(pick(0, 8)), -50, 50);
    cases.push_back(call_case("count", {a}));
    cases.push_back(call_case("array_sum", {a}));
    cases.push_back(call_case("array_pop", {a}));
    cases.push_back(call_case("in_array", {I(pick(-50, 50)), a}));
    cases.push_back(call_case("array_pad", {a, I(pick(-12, 12)), I(pick(0, 9))}));
    // PHP refuses a step wider than the range itself.
    const int64_t start = pick(-30, 30);
    const int64_t span = pick(1, 40);
    cases.push_back(call_case("range", {I(start), I(start + span), I(pick(1, std::min<int64_t>(span, 7)))}));
  }
  for (const auto& [from, to, step] : std::vector<std::tuple<const char*, const char*, int>>{
           {"a", "z", 1}, {"a", "z", 5}, {"A", "a", 3}, {"!", "~", 17}, {"x", "x", 1}}) {
    cases.push_back(call_case("range", {S(from), S(to), I(step)}));
  }
  cases.push_back(call_case("range", {I(4), I(4)}));
  cases.push_back(call_case("count", {list({I(1), list({I(2), I(3)})})}));
  cases.push_back(call_case("count", {list({})}));
  cases.push_back(call_case("in_array", {S("b"), list({S("a"), S("b")})}));
  cases.push_back(call_case("in_array", {S("c"), list({S("a"), S("b")})}));
  cases.push_back(call_case("array_sum", {list({})}));
  cases.push_back(call_case("array_pop", {list({})}));
  expect_php_agrees(cases);
}

// current, next, reset and end in PHP walk one variable; here the same
// array value, which shares one pointer.
TEST_F(PhpDifferential, PointerWalks) {
  const std::vector<std::vector<const char*>> walks = {
      {"current", "next", "next", "current", "next", "current", "reset", "next", "end", "current"},
      {"end", "current", "reset", "current", "next", "next", "next", "next", "reset"},
      {"next", "next", "end", "next", "current", "reset", "current"},
  };
  std::vector<Case> cases;
  for (const auto& walk : walks) {
    for (const PhpValue& a : {list({S("a"), S("b"), S("c")}),
                              arr({{K("x"), I(1)}, {K(7), I(2)}}), list({I(5)}), list({})}) {
      set_vm_deadline(VmDeadline::none());
      std::string php = "$a = " + php_literal(a) + "; $o = [];";
      std::string ours;
      for (const char* step : walk) {
        php += std::string(" $o[] = show(") + step + "($a));";
        ours += (ours.empty() ? "" : " ") + show(call(step, {a}));
      }
      cases.push_back({php + " echo implode(' ', $o), \"\\n\";", ours});
    }
  }
  expect_php_agrees(cases);
}

TEST_F(PhpDifferential, HashHmac) {
  std::vector<Case> cases;
  for (const char* algo : {"md5", "sha1", "sha256", "SHA1", "Sha256"}) {
    for (int i = 0; i < 12; ++i) {
      const size_t key_len = static_cast<size_t>(pick(0, 3) == 0 ? pick(60, 200) : pick(0, 70));
      const PhpValue data = S(bytes(static_cast<size_t>(pick(0, 300))));
      const PhpValue key = S(bytes(key_len));
      cases.push_back(call_case("hash_hmac", {S(algo), data, key}));
      cases.push_back(call_case("hash_hmac", {S(algo), data, key, B(true)}));
    }
  }
  expect_php_agrees(cases);
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
