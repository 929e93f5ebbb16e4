// Differential tests against the PHP command-line interpreter, on generated
// cases where this value model and PHP 8 agree: decimal numeric strings,
// arithmetic without overflow or zero divisors, numeric strings against each
// other, numbers against integer strings, float texts without an exponent
// and string xor. (Where they differ on purpose the tables of the other
// tests hold.) Skipped when no `php` is on the PATH.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "php_vm/value/value.hpp"
#include "support/php_oracle.hpp"

namespace tarnwick::php_vm::value {
namespace {

// Writes two lowercase digits per byte, high half first, the form PHP's bin2hex gives. The loop
// variable is unsigned because a plain char may be negative for bytes from 0x80 up, and would then
// index outside kDigits.
std::string hex(std::string_view bytes) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 15]);
  }
  return out;
}

// Takes the bits from the top byte down, the big-endian order of pack('E'), so 1.0 gives
// "3ff0000000000000". Comparing bits rather than decimal text keeps 0.0 and -0.0 apart and hides
// no rounding.
std::string double_hex(double d) {
  const uint64_t bits = std::bit_cast<uint64_t>(d);
  std::string be(8, '\0');
  for (int i = 0; i < 8; ++i) be[i] = static_cast<char>(bits >> (56 - 8 * i));
  return hex(be);
}

// The same one-line form of a value that the PHP side prints.
std::string show(const PhpValue& v) {
  switch (v.kind()) {
    case PhpValue::Kind::Null: return "N";
    case PhpValue::Kind::Bool: return v.bool_value() ? "T" : "F";
    case PhpValue::Kind::Int: return "I" + std::to_string(v.int_value());
    case PhpValue::Kind::Float: return "D" + double_hex(v.float_value());
    case PhpValue::Kind::String: return "S" + hex(v.string_value().view());
    default: return "?";
  }
}

// The leading letter keeps types apart: 1, 1.0, "1" and true print as I1, D3ff0000000000000, S31
// and T. s() and d() rebuild the operands that php_literal writes as hex; unpack numbers its
// results from 1, hence the [1].
constexpr const char* kPhpPrelude = R"(<?php
function show($v) {
  if (is_null($v)) return 'N';
  if (is_bool($v)) return $v ? 'T' : 'F';
  if (is_int($v)) return 'I' . $v;
  if (is_float($v)) return 'D' . bin2hex(pack('E', $v));
  if (is_string($v)) return 'S' . bin2hex($v);
  return '?';
}
function s($h) { return hex2bin($h); }
function d($h) { return unpack('E', hex2bin($h))[1]; }
)";

// A PHP expression for a value.
std::string php_literal(const PhpValue& v) {
  switch (v.kind()) {
    case PhpValue::Kind::Null: return "null";
    case PhpValue::Kind::Bool: return v.bool_value() ? "true" : "false";
    // The parentheses keep a negative number together as one operand, as in (5) - (-3).
    case PhpValue::Kind::Int: return "(" + std::to_string(v.int_value()) + ")";
    case PhpValue::Kind::Float: return "d('" + double_hex(v.float_value()) + "')";
    // Bytes travel as hex, so quotes, dollar signs, newlines and NULs need no escaping: "a" and a
    // newline become s('610a').
    case PhpValue::Kind::String: return "s('" + hex(v.string_value().view()) + "')";
    default: return "null";
  }
}

bool php_available() { return test_support::php_oracle_available(); }

// Runs the statements (each printing one line) and returns the lines.
std::vector<std::string> run_php(const std::vector<std::string>& statements) {
  std::string program = kPhpPrelude;
  for (const auto& s : statements) program += s + "\n";
  // With -1, PHP prints floats with the shortest digits that read back as the same value, which
  // matters where a test echoes a float directly. The error settings keep warnings out of the
  // output, where they would add lines and shift every later result.
  return test_support::php_oracle_lines(
      program, "-d precision=-1 -d serialize_precision=-1 -d error_reporting=0 -d display_errors=0");
}

struct Case {
  std::string php;       // a PHP statement printing one line
  std::string expected;  // what this model gives
};

// Runs the whole batch in one PHP program and pairs output with cases by position, so a statement
// must print exactly one line.
void expect_php_agrees(const std::vector<Case>& cases) {
  std::vector<std::string> statements;
  for (const auto& c : cases) statements.push_back(c.php);
  const auto lines = run_php(statements);
  // Guards the indexing below. ASSERT_EQ leaves only this helper, not the calling test, so callers
  // make this their last step.
  ASSERT_EQ(lines.size(), cases.size()) << "php printed an unexpected number of lines";
  int mismatches = 0;
  // Stops after 20 mismatches, so that one broken rule does not flood the log with thousands of
  // failures.
  for (size_t i = 0; i < cases.size() && mismatches < 20; ++i) {
    if (lines[i] != cases[i].expected) {
      ADD_FAILURE() << cases[i].php << "\n  php:  " << lines[i] << "\n  ours: " << cases[i].expected;
      ++mismatches;
    }
  }
}

class PhpDifferential : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running.
    if (!php_available()) GTEST_SKIP() << "php is not installed; differential tests skipped";
  }
  // The seed is fixed and each test gets a fresh fixture, so a test's cases do not depend on which
  // tests ran before it. Adding or removing a draw changes the cases that follow.
  std::mt19937_64 rng_{20261226};

  // Both ends are included: between(-2, 2) reduces the draw to 0..4 and adds -2. lo must not
  // exceed hi, and the width must fit in int64_t.
  int64_t between(int64_t lo, int64_t hi) {
    return lo + static_cast<int64_t>(rng_() % static_cast<uint64_t>(hi - lo + 1));
  }
  std::string digits(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>('0' + rng_() % 10));
    return s;
  }
  std::string space() {
    // Three of the ten entries are empty, so about 30% of the draws add nothing. The others are
    // whitespace PHP 8 accepts on either side of a numeric string.
    static const char* kSpaces[] = {"", "", "", " ", "  ", "\t", "\n", "\r", "\f", " \n"};
    return kSpaces[rng_() % 10];
  }
  // A decimal numeric text: an integer of up to 15 digits or a decimal float
  // with an optional exponent, with optional surrounding whitespace.
  std::string decimal_numeric(bool with_space = true, bool allow_exponent = true) {
    std::string s;
    // Values 0 and 3 add no sign, so about half the texts are unsigned.
    const int sign = static_cast<int>(rng_() % 4);
    if (sign == 1) s = "-";
    if (sign == 2) s = "+";
    switch (rng_() % 4) {
      case 0: s += digits(1 + static_cast<int>(rng_() % 15)); break;
      // The fraction may be empty, giving texts like "12.", which still count as numeric. The next
      // case starts with the point and so needs at least one digit after it.
      case 1: s += digits(1 + static_cast<int>(rng_() % 8)) + "." + digits(static_cast<int>(rng_() % 8)); break;
      case 2: s += "." + digits(1 + static_cast<int>(rng_() % 8)); break;
      default:
        s += digits(1 + static_cast<int>(rng_() % 4));
        if (rng_() % 2) s += "." + digits(static_cast<int>(rng_() % 4));
        if (allow_exponent) {
          // The exponent stays within -39..39, so even 9999.999e39 is far from the limits of a
          // double.
          s += (rng_() % 2 ? "e" : "E");
          if (rng_() % 2) s += (rng_() % 2 ? "-" : "+");
          s += std::to_string(rng_() % 40);
        }
        break;
    }
    return with_space ? space() + s + space() : s;
  }
  // Texts that look like numbers but are not wholly numeric.
  std::string near_numeric() {
    // The tail "." can still leave a numeric text, "12" becoming "12.", so a caller must take the
    // verdict from parsing and not assume a refusal.
    static const char* kTails[] = {"abc", "e", "e+", ".", "x", " 1", "..5", "-"};
    switch (rng_() % 4) {
      case 0: return decimal_numeric(false) + kTails[rng_() % 8];
      case 1: return kTails[rng_() % 8];
      case 2: return digits(2) + " " + digits(2);
      default: return "." + std::string(rng_() % 2 ? "e5" : "");
    }
  }
  double nice_float() {
    switch (rng_() % 3) {
      // Division by 64 is exact in binary, while most of the thousandths in the next case are not
      // and so exercise rounding. The last case scales by powers of two, from 2^-30 up to 2^40.
      case 0: return static_cast<double>(between(-1000000, 1000000)) / 64.0;
      case 1: return static_cast<double>(between(-100000, 100000)) / 1000.0;
      default: return std::ldexp(static_cast<double>(between(1, 1 << 20)), static_cast<int>(between(-30, 20)));
    }
  }
};

TEST_F(PhpDifferential, DecimalNumericStrings) {
  std::vector<Case> cases;
  for (int i = 0; i < 3000; ++i) {
    const std::string text = i % 4 == 3 ? near_numeric() : decimal_numeric();
    const auto n = parse_numeric_string(text);
    const PhpValue v = PhpValue::from_bytes(text);
    // Multiplying by 1 turns a numeric string into the int or float it denotes. is_numeric has to
    // be asked first, since "12abc" would also yield a number there.
    cases.push_back({"$x = " + php_literal(v) + "; echo is_numeric($x) ? show($x * 1) : 'X', \"\\n\";",
                     n ? show(PhpValue::from_numeric(*n)) : "X"});
  }
  expect_php_agrees(cases);
}

TEST_F(PhpDifferential, ArithmeticWithoutOverflowOrZeroDivisors) {
  const auto operand = [&](bool for_modulo) -> PhpValue {
    switch (rng_() % 6) {
      case 0:
      // Two such integers multiply to at most 2^62, which fits; a 15-digit string times one of
      // them may not, so the overflow checks below are still needed.
      case 1: return PhpValue::from_int(between(-(int64_t{1} << 31), int64_t{1} << 31));
      case 2: return PhpValue::from_float(nice_float());
      // Modulo works on integers, and a text such as "9e39" lies far outside their range, so
      // exponents are left out for it.
      case 3: return PhpValue::from_bytes(decimal_numeric(true, !for_modulo));
      case 4: return PhpValue::from_bool(rng_() % 2);
      default: return for_modulo ? PhpValue::from_int(between(-50, 50)) : PhpValue();
    }
  };
  struct Op {
    const char* php;
    PhpValue (*fn)(const PhpValue&, const PhpValue&);
  };
  const Op ops[] = {{"+", PhpValue::add}, {"-", PhpValue::sub}, {"*", PhpValue::mul},
                    {"/", PhpValue::div}, {"%", PhpValue::modulo}};
  std::vector<Case> cases;
  for (int i = 0; i < 5000; ++i) {
    const Op& op = ops[rng_() % 5];
    const bool modulo = op.fn == PhpValue::modulo;
    PhpValue a = operand(modulo);
    PhpValue b = operand(modulo);
    // The divisor is tested after conversion to int, because 0.5 truncates to 0. In PHP a zero
    // divisor throws, and an uncaught throw would end the program and lose the lines of all later
    // cases.
    if (modulo && (b.is_null() || b.to_int() == 0)) continue;
    const Numeric na = a.arithmetic_numeric();
    const Numeric nb = b.arithmetic_numeric();
    // Overflow is a question only when both operands are integers; with a float on either side the
    // result is a float. r is just a place for the builtins to write.
    if (!modulo && std::holds_alternative<int64_t>(na) && std::holds_alternative<int64_t>(nb)) {
      const int64_t x = std::get<int64_t>(na);
      const int64_t y = std::get<int64_t>(nb);
      int64_t r = 0;
      if (op.fn == PhpValue::add && __builtin_add_overflow(x, y, &r)) continue;
      if (op.fn == PhpValue::sub && __builtin_sub_overflow(x, y, &r)) continue;
      if (op.fn == PhpValue::mul && __builtin_mul_overflow(x, y, &r)) continue;
    }
    if (op.fn == PhpValue::div) {
      const Numeric n = b.arithmetic_numeric();
      if (std::holds_alternative<int64_t>(n) ? std::get<int64_t>(n) == 0 : std::get<double>(n) == 0.0) continue;
    }
    const std::string php = "echo show(" + php_literal(a) + " " + op.php + " " + php_literal(b) + "), \"\\n\";";
    cases.push_back({php, show(op.fn(a, b))});
  }
  expect_php_agrees(cases);
}

TEST_F(PhpDifferential, NumericStringsAgainstEachOther) {
  std::vector<Case> cases;
  for (int i = 0; i < 3000; ++i) {
    const PhpValue a = PhpValue::from_bytes(decimal_numeric());
    // Often the same number written another way.
    const PhpValue b = i % 3 == 0 ? PhpValue::from_bytes(space() + std::string(a.to_php_string().view()) + "0" + space())
                                  : PhpValue::from_bytes(decimal_numeric());
    // Appending "0" turns "1.5" into the equal "1.50" but "12" into "120". After trailing
    // whitespace, "1.5 " becomes "1.5 0", which is not numeric, so the two are compared as plain
    // strings.
    const std::string pa = php_literal(a);
    const std::string pb = php_literal(b);
    cases.push_back({"echo show(" + pa + " == " + pb + "), \"\\n\";", show(PhpValue::from_bool(PhpValue::eq_loose(a, b)))});
    cases.push_back({"echo show(" + pa + " < " + pb + "), \"\\n\";", show(PhpValue::from_bool(PhpValue::less_than(a, b)))});
  }
  expect_php_agrees(cases);
}

TEST_F(PhpDifferential, NumbersAgainstIntegerStrings) {
  std::vector<Case> cases;
  for (int i = 0; i < 3000; ++i) {
    const int64_t n = between(-1000, 1000);
    // The number lies within 1 of the text's value, in steps of 1 for ints and one half for
    // floats, so equal, smaller and larger all come up often.
    const PhpValue number = rng_() % 2 ? PhpValue::from_int(n + between(-1, 1))
                                       : PhpValue::from_float(static_cast<double>(n) + static_cast<double>(between(-2, 2)) / 2.0);
    const PhpValue text = PhpValue::from_bytes(space() + std::to_string(n) + space());
    // Less-than is not symmetric, so the string has to appear on both sides of it.
    const bool flip = rng_() % 2;
    const PhpValue& a = flip ? text : number;
    const PhpValue& b = flip ? number : text;
    const std::string pa = php_literal(a);
    const std::string pb = php_literal(b);
    cases.push_back({"echo show(" + pa + " == " + pb + "), \"\\n\";", show(PhpValue::from_bool(PhpValue::eq_loose(a, b)))});
    cases.push_back({"echo show(" + pa + " < " + pb + "), \"\\n\";", show(PhpValue::from_bool(PhpValue::less_than(a, b)))});
  }
  expect_php_agrees(cases);
}

TEST_F(PhpDifferential, FloatTextsWherePhpWritesNoExponent) {
  std::vector<double> values = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                std::nan(""), 0.1, 0.1 + 0.2, 123456789012345.6, 1e14 + 0.5};
  for (int i = 0; i < 3000; ++i) {
    // Odd rounds give moderate values; even rounds take any 64 bits as a double, which mostly
    // yields extreme magnitudes.
    values.push_back(i % 2 ? nice_float() : std::bit_cast<double>(rng_()));
  }
  std::vector<std::string> statements;
  // Echoes the float itself instead of calling show(), because the text is what is compared here.
  for (double d : values) statements.push_back("echo " + php_literal(PhpValue::from_float(d)) + ", \"\\n\";");
  const auto lines = run_php(statements);
  ASSERT_EQ(lines.size(), values.size());
  int compared = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    // INF and NAN contain no capital E, so they remain in the comparison.
    if (lines[i].find('E') != std::string::npos || lines[i] == "-0") continue;
    EXPECT_EQ(PhpValue::from_float(values[i]).to_php_string().view(), lines[i]);
    ++compared;
  }
  // Fails if the filter above dropped so much that the test proves little.
  EXPECT_GT(compared, 1000);
}

TEST_F(PhpDifferential, StringXor) {
  std::vector<Case> cases;
  for (int i = 0; i < 2000; ++i) {
    // Lengths from 0 to 8 are drawn separately, so they usually differ; PHP cuts the xor of two
    // strings to the shorter one, and an empty operand gives an empty result.
    std::string a(rng_() % 9, '\0');
    std::string b(rng_() % 9, '\0');
    for (char& c : a) c = static_cast<char>(rng_());
    for (char& c : b) c = static_cast<char>(rng_());
    const PhpValue va = PhpValue::from_bytes(a);
    const PhpValue vb = PhpValue::from_bytes(b);
    cases.push_back({"echo show(" + php_literal(va) + " ^ " + php_literal(vb) + "), \"\\n\";",
                     show(PhpValue::bitwise_xor(va, vb))});
  }
  expect_php_agrees(cases);
}

}  // namespace
}  // namespace tarnwick::php_vm::value
