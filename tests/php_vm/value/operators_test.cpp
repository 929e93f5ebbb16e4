// Conversions, operators and comparisons of PHP values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "php_vm/value/value.hpp"

namespace tarnwick::php_vm::value {
namespace {

// Checks how PHP values convert to other types and what the arithmetic, string and comparison
// operators make of mixed operands. One-letter helpers build the operands, and the tables pair
// them with expected results. Operator results pass through show(), which puts the kind and the
// payload into one text, so an integer 2 and a float 2 count as different. The conversion tables
// come first because they show the views of a value, such as its integer or its leading number,
// whose effects reappear in the operator rows.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
const double kNan = std::nan("");
const double kInf = std::numeric_limits<double>::infinity();

PhpValue N() { return PhpValue(); }
PhpValue B(bool b) { return PhpValue::from_bool(b); }
PhpValue I(int64_t i) { return PhpValue::from_int(i); }
PhpValue F(double f) { return PhpValue::from_float(f); }
PhpValue S(std::string_view s) { return PhpValue::from_bytes(s); }
// Builds a list with keys 0, 1, 2, ... in order; without arguments it gives the empty array, which
// converts and compares differently from a filled one.
PhpValue A(std::vector<int64_t> items = {}) {
  ArrayMap m;
  for (size_t i = 0; i < items.size(); ++i) m.insert(PhpArrayKey(int64_t(i)), I(items[i]));
  return PhpValue::from_array(PhpArray::from(std::move(m)));
}
PhpValue O(std::string cls = "Foo") { return PhpValue::from_object(PhpObject{std::move(cls), {}}); }
PhpValue C() { return PhpValue::from_closure(PhpClosure{}); }

// A value's kind and payload in one comparable text.
std::string show(const PhpValue& v) {
  switch (v.kind()) {
    case PhpValue::Kind::Null: return "null";
    case PhpValue::Kind::Bool: return v.bool_value() ? "true" : "false";
    case PhpValue::Kind::Int: return "int " + std::to_string(v.int_value());
    case PhpValue::Kind::Float: return "float " + float_to_text(v.float_value());
    case PhpValue::Kind::String: return "string '" + std::string(v.string_value().view()) + "'";
    case PhpValue::Kind::Array: return "array";
    case PhpValue::Kind::Object: return "object";
    case PhpValue::Kind::Closure: return "closure";
  }
  return "?";
}

TEST(Conversions, ToBoolIntFloat) {
  struct Case {
    PhpValue v;
    bool b;
    int64_t i;
    double f;
  };
  // Of the strings, only "" and "0" are false; "0.0", "00" and " 0" are true although their number
  // is 0. The integer and float views read a string separately: "0x1A" is 26 as an integer, but
  // its leading float ends at the 'x' and is 0.0. Floats beyond the 64-bit range saturate, and NaN
  // becomes 0.
  const Case cases[] = {
      {N(), false, 0, 0.0},
      {B(true), true, 1, 1.0},
      {B(false), false, 0, 0.0},
      {I(-3), true, -3, -3.0},
      {I(0), false, 0, 0.0},
      {F(-0.0), false, 0, -0.0},
      {F(kNan), false, 0, kNan},
      {F(2.9), true, 2, 2.9},
      {F(-2.9), true, -2, -2.9},
      {F(1e19), true, kMax, 1e19},
      {F(-1e19), true, kMin, -1e19},
      {F(kInf), true, kMax, kInf},
      {S(""), false, 0, 0.0},
      {S("0"), false, 0, 0.0},
      {S("0.0"), true, 0, 0.0},
      {S(" 0"), true, 0, 0.0},
      {S("00"), true, 0, 0.0},
      {S("  42abc"), true, 42, 42.0},
      {S("1.5e3xyz"), true, 1, 1500.0},
      {S("0x1A"), true, 26, 0.0},
      {A(), false, 0, 0.0},
      {A({0}), true, 1, 1.0},
      {O(), true, 1, 1.0},
      {C(), true, 1, 1.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.v.to_bool(), c.b) << show(c.v);
    EXPECT_EQ(c.v.to_int(), c.i) << show(c.v);
    const double f = c.v.to_float();
    // NaN fails an equality check even against itself, so it needs a test of its own.
    if (std::isnan(c.f)) {
      EXPECT_TRUE(std::isnan(f)) << show(c.v);
    } else {
      EXPECT_EQ(f, c.f) << show(c.v);
    }
  }
}

TEST(Conversions, ToPhpString) {
  struct Case {
    PhpValue v;
    std::string expected;
  };
  const Case cases[] = {
      {N(), ""},           {B(true), "1"},      {B(false), ""},
      {I(0), "0"},         {I(7), "7"},         {I(10), "10"},
      {I(-1), "-1"},       {I(kMin), "-9223372036854775808"},
      {F(3.0), "3"},       {F(-0.0), "0"},      {F(0.5), "0.5"},
      {F(1e15), "1000000000000000"},            {F(-kInf), "-INF"},
      {F(kNan), "NAN"},    {S(std::string_view("a\0b", 3)), std::string("a\0b", 3)},
      {A({1}), "Array"},   {O("Some\\Cls"), "Some\\Cls"},
      {C(), "Closure"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.v.to_php_string().view(), c.expected) << show(c.v);
  // A string converts to itself, not to a copy.
  const PhpValue s = S("abc");
  // Shared storage shows that the conversion handed back the same string, without copying its
  // bytes.
  EXPECT_TRUE(s.to_php_string().same_storage(s.string_value()));
}

TEST(Conversions, NumericViews) {
  struct Case {
    PhpValue v;
    std::optional<Numeric> strict;
    Numeric lenient;
  };
  const std::optional<Numeric> none;
  const auto Ni = [](int64_t i) { return Numeric(i); };
  const auto Nf = [](double f) { return Numeric(f); };
  // The strict view needs the whole string to be a number. The lenient one falls back to the front
  // of it and prefers an integer when the leading float has the same value: "1.0abc" gives integer
  // 1, "1.5abc" gives 1.5, and "1e3abc" gives 1000.0 because its leading integer is only 1.
  const Case cases[] = {
      {N(), none, Ni(0)},
      {B(true), Ni(1), Ni(1)},
      {I(5), Ni(5), Ni(5)},
      {F(1.5), Nf(1.5), Nf(1.5)},
      {S(" 12 "), Ni(12), Ni(12)},
      {S("1e3"), Nf(1000.0), Nf(1000.0)},
      {S("12abc"), none, Ni(12)},
      {S("1.5abc"), none, Nf(1.5)},
      {S("1.0abc"), none, Ni(1)},  // leading float equals the leading integer
      {S("1e3abc"), none, Nf(1000.0)},
      {S("abc"), none, Ni(0)},
      {S("0x1Azz"), none, Nf(0.0)},  // starts with '0': the leading float 0.0
      {S(" 0x1Azz"), none, Ni(26)},  // does not start with '0': the leading integer
      {S("0x1A"), Ni(26), Ni(26)},
      {A({1}), none, Ni(0)},
      {O(), none, Ni(0)},
      {C(), none, Ni(0)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.v.as_numeric(), c.strict) << show(c.v);
    EXPECT_EQ(c.v.arithmetic_numeric(), c.lenient) << show(c.v);
  }
}

using BinaryOp = PhpValue (*)(const PhpValue&, const PhpValue&);

struct OpCase {
  const char* name;
  BinaryOp op;
  PhpValue a;
  PhpValue b;
  std::string expected;  // show() of the result
};

// Integer sums and products wrap modulo 2^64: the largest integer times 2 is 2^64 - 2, which reads
// as -2. Division by any kind of zero returns false. It gives an integer only when both operands
// are integers and the quotient is exact and fits, so 7 / 2 is 3.5, and the smallest integer
// divided by -1 becomes a float.
TEST(Operators, Table) {
  // Modulo cuts both operands to integers first, so 7.9 % "3.9" is 7 % 3 = 1, and the result takes
  // the sign of the left operand. Two strings are XORed byte by byte up to the shorter length: 'a'
  // (0x61) with a space (0x20) gives 'A' (0x41). If either side is not a string, both become
  // integers, so -1.5 ^ true is -1 ^ 1 = -2.
  const OpCase cases[] = {
      {"+", PhpValue::add, I(kMax), I(1), "int -9223372036854775808"},  // wraps
      {"+", PhpValue::add, S("1.5"), I(1), "float 2.5"},
      {"+", PhpValue::add, A(), I(1), "int 1"},
      {"+", PhpValue::add, A({1, 2}), I(1), "int 1"},
      {"+", PhpValue::add, N(), N(), "int 0"},
      {"+", PhpValue::add, B(true), S("2abc"), "int 3"},
      {"+", PhpValue::add, I(1), F(0.5), "float 1.5"},
      {"+", PhpValue::add, O(), C(), "int 0"},
      {"-", PhpValue::sub, I(kMin), I(1), "int 9223372036854775807"},
      {"-", PhpValue::sub, S("10"), S("0.5"), "float 9.5"},
      {"*", PhpValue::mul, I(3), S("4"), "int 12"},
      {"*", PhpValue::mul, I(kMax), I(2), "int -2"},
      {"*", PhpValue::mul, I(kMin), I(-1), "int -9223372036854775808"},
      {"*", PhpValue::mul, F(1e308), I(10), "float INF"},
      {"/", PhpValue::div, I(7), I(0), "false"},
      {"/", PhpValue::div, I(7), N(), "false"},
      {"/", PhpValue::div, I(7), S("abc"), "false"},
      {"/", PhpValue::div, I(1), F(0.0), "false"},
      {"/", PhpValue::div, I(1), F(-0.0), "false"},
      {"/", PhpValue::div, I(8), I(4), "int 2"},
      {"/", PhpValue::div, I(-6), I(3), "int -2"},
      {"/", PhpValue::div, I(7), I(2), "float 3.5"},
      {"/", PhpValue::div, I(1), I(3), "float 0.3333333333333333"},
      {"/", PhpValue::div, F(6.0), I(3), "float 2"},
      {"/", PhpValue::div, I(kMin), I(-1), "float 9223372036854776000"},
      {"/", PhpValue::div, I(1), F(kNan), "float NAN"},
      {"%", PhpValue::modulo, I(7), I(0), "false"},
      {"%", PhpValue::modulo, I(7), N(), "false"},
      {"%", PhpValue::modulo, I(7), F(0.5), "false"},  // 0.5 becomes 0
      {"%", PhpValue::modulo, N(), I(7), "int 0"},
      {"%", PhpValue::modulo, I(-7), I(3), "int -1"},
      {"%", PhpValue::modulo, I(7), I(-3), "int 1"},
      {"%", PhpValue::modulo, F(7.9), S("3.9"), "int 1"},  // integer views, not arithmetic ones
      {"%", PhpValue::modulo, S("0x10"), I(7), "int 2"},
      {"%", PhpValue::modulo, I(kMin), I(-1), "int 0"},
      {"%", PhpValue::modulo, A({1}), O(), "int 0"},
      {"%", PhpValue::modulo, F(1e30), I(10), "int 7"},  // saturated to the largest integer
      {".", PhpValue::concat, I(1), F(0.5), "string '10.5'"},
      {".", PhpValue::concat, N(), B(true), "string '1'"},
      {".", PhpValue::concat, A(), C(), "string 'ArrayClosure'"},
      {"^", PhpValue::bitwise_xor, S("abc"), S("  "), "string 'AB'"},
      {"^", PhpValue::bitwise_xor, S("abc"), I(1), "int 1"},
      {"^", PhpValue::bitwise_xor, S(""), S("xyz"), "string ''"},
      {"^", PhpValue::bitwise_xor, S("12"), S("0x5"), "string '\x01J'"},
      {"^", PhpValue::bitwise_xor, S("0x5"), I(3), "int 6"},
      {"^", PhpValue::bitwise_xor, F(-1.5), B(true), "int -2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(show(c.op(c.a, c.b)), c.expected) << show(c.a) << " " << c.name << " " << show(c.b);
  }
}

TEST(Operators, ConcatMakesANewStringAndLeavesOperandsAlone) {
  const PhpValue a = S("ab");
  const PhpValue b = S("cd");
  const PhpValue r = PhpValue::concat(a, b);
  EXPECT_EQ(r.string_value().view(), "abcd");
  EXPECT_EQ(a.string_value().view(), "ab");
  EXPECT_FALSE(r.string_value().same_storage(a.string_value()));
  // Appending nothing still has to produce a new string; handing back a's storage would pass a
  // check of the text alone.
  const PhpValue e = PhpValue::concat(a, N());
  EXPECT_FALSE(e.string_value().same_storage(a.string_value()));
}

struct CmpCase {
  PhpValue a;
  PhpValue b;
  bool expected;
};

TEST(Comparison, LooseEqualityIsSymmetric) {
  // An integer meets a string through the string's leading integer, so 10 differs from "1e1",
  // which starts with 1, while 10.0 equals it as a float. Two strings compare as numbers only if
  // both are wholly numeric. The largest integer equals 2^63 as a float because it rounds up to
  // that when converted. Arrays are equal here only when both are empty, and objects and closures
  // equal nothing but true.
  const CmpCase cases[] = {
      {N(), N(), true},          {N(), B(false), true},     {N(), B(true), false},
      {N(), I(0), true},         {N(), I(1), false},        {N(), F(-0.0), true},
      {N(), S(""), true},        {N(), S("0"), false},      {N(), A(), true},
      {N(), A({0}), false},      {N(), O(), false},         {N(), C(), false},
      {B(true), B(true), true},  {B(true), S("0.0"), true}, {B(false), S("0"), true},
      {B(true), A({1}), true},   {B(false), A(), true},     {B(true), O(), true},
      {B(false), O(), false},    {B(true), C(), true},      {B(true), F(kNan), false},
      {B(false), F(kNan), true}, {B(true), I(-1), true},
      {I(1), F(1.0), true},      {I(kMax), F(9223372036854775808.0), true},
      {F(kNan), F(kNan), false}, {F(0.0), F(-0.0), true},
      {I(0), S("abc"), true},    {I(1), S("1abc"), true},   {I(10), S("1e1"), false},
      {I(26), S("0x1A"), true},  {I(0), S(""), true},       {I(12), S(" 12"), true},
      {F(1.5), S("1.5abc"), true}, {F(0.0), S("x"), true},  {F(10.0), S("1e1"), true},
      {S("1e3"), S("1000"), true}, {S("10"), S("010"), true}, {S(" 1"), S("1"), true},
      {S("abc"), S("ABC"), false}, {S("1e3"), S("1e3x"), false}, {S("abc"), S("abc"), true},
      {S("0x1A"), S("26"), true},  {S("1"), S("01x"), false},
      {I(0), A(), true},         {I(1), A({1}), false},     {I(0), A({0}), false},
      {F(0.0), A(), true},       {F(1.0), A(), false},
      {A(), A(), true},          {A({1}), A({1}), false},   {A(), A({1}), false},
      {S(""), A(), false},       {S("Array"), A({1}), false},
      {O(), O(), false},         {O(), I(1), false},        {O("Foo"), S("Foo"), false},
      {C(), C(), false},         {C(), N(), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PhpValue::eq_loose(c.a, c.b), c.expected) << show(c.a) << " == " << show(c.b);
    // The table lists each pair in one order only; swapping the operands here covers the other.
    EXPECT_EQ(PhpValue::eq_loose(c.b, c.a), c.expected) << show(c.b) << " == " << show(c.a);
  }
}

TEST(Comparison, LessThan) {
  // Two numbers, or two numeric strings, compare by value: "1e3" is not below "999", although its
  // bytes would sort first. Other pairs compare as text, so "10" is below "9a", null counts as "",
  // an array as "Array" and an object as its class name. NaN is not less than anything, nor is
  // anything less than it.
  const CmpCase cases[] = {
      {N(), I(-1), true},        // '' against '-1': a prefix
      {N(), I(1), true},
      {I(1), S("abc"), true},    // '1' against 'abc'
      {S("abc"), S("abd"), true},
      {S("abd"), S("abc"), false},
      {S("ab"), S("abc"), true},
      {S("abc"), S("ab"), false},
      {S("10"), S("9"), false},  // both numeric
      {S("9"), S("10"), true},
      {S("10"), S("9a"), true},  // bytes
      {S(" 1"), S("2 "), true},
      {S("1e3"), S("999"), false},
      {B(false), B(true), true},
      {B(true), I(2), true},
      {I(1), F(1.5), true},
      {F(kNan), I(1), false},
      {I(1), F(kNan), false},
      {S("\xff"), S("a"), false},  // unsigned bytes
      {S("a"), S("\xff"), true},
      {A({1}), S("B"), true},      // 'Array' against 'B'
      {N(), N(), false},
      {N(), S("a"), true},
      {O("B"), O("A"), false},
      {C(), S("D"), true},
      {I(5), I(5), false},
  };
  for (const auto& c : cases) {
    // Checked in the given order only, since swapping the operands may change the answer; equal
    // operands must give false.
    EXPECT_EQ(PhpValue::less_than(c.a, c.b), c.expected) << show(c.a) << " < " << show(c.b);
  }
}

}  // namespace
}  // namespace tarnwick::php_vm::value
