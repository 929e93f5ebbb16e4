// The key under which a value stores into an array.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "php_vm/evaluator/evaluator.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using value::PhpArrayKey;
using value::PhpValue;

// A table of PHP values is run through php_value_to_array_key, and each result is compared with
// the integer key (Ki) or string key (Ks) that the row expects. The rows cover the scalar kinds,
// then strings at the border between number and text, then arrays, objects and closures.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

PhpArrayKey Ki(int64_t i) { return PhpArrayKey(i); }
PhpArrayKey Ks(std::string_view s) { return PhpArrayKey::from_bytes(s); }
PhpValue S(std::string_view s) { return PhpValue::from_bytes(s); }

TEST(ArrayKey, FromEveryKindOfValue) {
  struct Case {
    PhpValue v;
    PhpArrayKey expected;
  };
  // A string gives an integer key only if its trimmed text is the plain decimal form of an int64:
  // "9223372036854775807" gives kMax, but one more stays text. Floats lose their fraction toward
  // zero, so -2.9 gives -2. Those out of range clamp: 9223372036854775808.0 is one above kMax and
  // gives kMax.
  const Case cases[] = {
      {PhpValue(), Ks("")},
      {PhpValue::from_bool(false), Ki(0)},
      {PhpValue::from_bool(true), Ki(1)},
      {PhpValue::from_int(-7), Ki(-7)},
      {PhpValue::from_float(2.9), Ki(2)},
      {PhpValue::from_float(-2.9), Ki(-2)},
      {PhpValue::from_float(std::nan("")), Ki(0)},
      {PhpValue::from_float(9223372036854775808.0), Ki(kMax)},
      {PhpValue::from_float(-1e300), Ki(kMin)},
      {PhpValue::from_float(-std::numeric_limits<double>::infinity()), Ki(kMin)},
      {S("12"), Ki(12)},
      {S(" 12 "), Ki(12)},
      {S("\t\n\r\f-5 "), Ki(-5)},
      {S("0"), Ki(0)},
      {S("9223372036854775807"), Ki(kMax)},
      {S("-9223372036854775808"), Ki(kMin)},
      {S("9223372036854775808"), Ks("9223372036854775808")},
      {S("007"), Ks("007")},
      {S("-0"), Ks("-0")},
      {S("+5"), Ks("+5")},
      {S("1.0"), Ks("1.0")},
      {S("0x1A"), Ks("0x1A")},
      {S("\v5"), Ks("\v5")},  // vertical tab is not trimmed
      {S(" 5x"), Ks(" 5x")},  // a string key keeps its untrimmed text
      {S(""), Ks("")},
      {S(" "), Ks(" ")},
      {S("-"), Ks("-")},
      {PhpValue::from_array(value::PhpArray()), Ks("Array")},
      {PhpValue::from_object(value::PhpObject{"Foo", {}}), Ks("Object")},
      {PhpValue::from_closure(value::PhpClosure{}), Ks("Object")},
  };
  // EXPECT_EQ carries on after a mismatch, so one run reports all failing rows.
  for (const auto& c : cases) {
    EXPECT_EQ(php_value_to_array_key(c.v), c.expected) << c.v.to_php_string().view();
  }
}

}  // namespace
}  // namespace tarnwick::php_vm::evaluator
