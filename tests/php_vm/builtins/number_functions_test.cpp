// abs, chr, ord, max, min, pow, round and intval.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "value_builders.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;

// These tables pin down how the functions read loosely typed arguments, whether they answer with
// an integer or a float, and what happens at the edges of int64_t, which kMin and kMax mark. Rows
// go through check_rows, with std::nullopt for a call that is not handled, as when arguments are
// missing. Only the NaN case of abs is inspected by hand.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// A numeric string takes the kind it spells: "-3" gives an integer, "-3.5" a float. kMin comes
// back unchanged because 2^63 has no int64_t form.
TEST(NumberFunctions, Abs) {
  check_rows({
      {"abs", {I(-5)}, I(5)},
      {"abs", {F(-5.5)}, F(5.5)},
      {"abs", {S("-3")}, I(3)},
      {"abs", {S("-3.5")}, F(3.5)},
      {"abs", {N()}, I(0)},
      {"abs", {B(true)}, I(1)},
      {"abs", {S("abc")}, I(0)},
      {"abs", {L({})}, I(0)},
      {"abs", {F(-0.0)}, F(0.0)},
      {"abs", {I(kMin)}, I(kMin)},
      {"abs", {S("-1e30")}, F(1e30)},
      {"abs", {}, std::nullopt},
  });
  // NaN is unequal even to itself, so the test looks at the sign bit, which abs must clear.
  const auto nan = call("abs", {F(-std::nan(""))});
  ASSERT_TRUE(nan && nan->is_float());
  EXPECT_FALSE(std::signbit(nan->float_value()));
}

// chr keeps the low eight bits: 321 is 256 + 65 and gives "A". ord works on the string form, so
// the integer 65 answers 54, the code of "6".
TEST(NumberFunctions, ChrAndOrd) {
  check_rows({
      {"chr", {I(65)}, S("A")},
      {"chr", {I(321)}, S("A")},
      {"chr", {I(-1)}, S("\xff")},
      {"chr", {S("66xyz")}, S("B")},
      {"chr", {F(1e300)}, S("\xff")},
      {"chr", {F(std::nan(""))}, S(std::string(1, '\0'))},
      {"chr", {}, std::nullopt},
      {"ord", {S("")}, I(0)},
      {"ord", {S("ABC")}, I(65)},
      {"ord", {I(65)}, I(54)},
      {"ord", {S("\xe9")}, I(233)},
      {"ord", {}, std::nullopt},
  });
}

// The winner keeps its own kind, here the string "5". Numeric strings compare as numbers, so "10"
// beats "9". On a tie such as 7 and 7.0, max takes the later value and min keeps the earlier.
TEST(NumberFunctions, MaxAndMin) {
  check_rows({
      {"max", {I(1), S("5"), F(3.5)}, S("5")},
      {"max", {S("10"), S("9")}, S("10")},
      {"max", {S("apple"), S("banana")}, S("banana")},
      {"min", {S("apple"), S("banana")}, S("apple")},
      {"max", {L({I(3), I(7), F(7.0)})}, F(7.0)},
      {"min", {L({I(7), F(7.0), I(9)})}, I(7)},
      {"max", {I(5)}, I(5)},
      {"max", {L({})}, std::nullopt},
      {"min", {}, std::nullopt},
      // A NaN lets the candidate win in max and keeps the best in min.
      {"max", {I(1), F(std::nan("")), I(0)}, I(0)},
      {"min", {I(1), S("x"), F(std::nan(""))}, S("x")},
      {"min", {I(3), I(-2), I(5)}, I(-2)},
  });
}

// Integer powers wrap at 64 bits: 2 to the 63 is kMin, and kMax squared is 2^126 - 2^64 + 1, which
// leaves 1. Exponent 64, a negative exponent or a string base gives a float.
TEST(NumberFunctions, Pow) {
  check_rows({
      {"pow", {I(2), I(10)}, I(1024)},
      {"pow", {I(2), I(63)}, I(kMin)},
      {"pow", {I(3), I(63)}, I(-3237885987332494933LL)},
      {"pow", {I(2), I(64)}, F(1.8446744073709552e19)},
      {"pow", {I(2), I(-1)}, F(0.5)},
      {"pow", {S("2"), I(3)}, F(8.0)},
      {"pow", {I(-2), I(3)}, I(-8)},
      {"pow", {I(0), I(0)}, I(1)},
      {"pow", {I(kMax), I(2)}, I(1)},
      {"pow", {F(2.0), I(2)}, F(4.0)},
      {"pow", {I(2)}, std::nullopt},
  });
}

// Halves go away from zero, so -2.5 becomes -3, and an integer argument still answers a float.
TEST(NumberFunctions, Round) {
  check_rows({
      {"round", {F(2.5)}, F(3.0)},
      {"round", {F(-2.5)}, F(-3.0)},
      {"round", {F(1234.5678), I(2)}, F(1234.57)},
      {"round", {F(1234.5), I(-2)}, F(1200.0)},
      {"round", {I(5)}, F(5.0)},
      {"round", {S("3.7")}, F(4.0)},
      // Precision is cut to 32 bits: 2^32 + 1 is precision 1.
      {"round", {F(1.25), I(4294967297)}, F(1.3)},
      // Factors beyond the double range keep the value, or round it all away.
      {"round", {F(1.5), I(400)}, F(1.5)},
      {"round", {F(1.5), I(-400)}, F(0.0)},
      {"round", {}, std::nullopt},
  });
}

// Base 10 reads leading digits, so "1e3" is 1. Bases 2, 8 and 16 need the whole string to fit,
// else 0, also on overflow. The other bases tried here read a decimal number and cut it, so "1e3"
// in base 5 is 1000. Lowercase 0x prefixes are removed repeatedly, and Unicode spaces are trimmed.
TEST(NumberFunctions, Intval) {
  check_rows({
      {"intval", {S("12abc")}, I(12)},
      {"intval", {F(42.9)}, I(42)},
      {"intval", {S("1e3")}, I(1)},
      {"intval", {S("0x1A"), I(16)}, I(26)},
      {"intval", {S("0x0x1A"), I(16)}, I(26)},
      {"intval", {S("0X0x1A"), I(16)}, I(0)},
      {"intval", {S("ff"), I(16)}, I(255)},
      {"intval", {S("-ff"), I(16)}, I(-255)},
      {"intval", {S("12xyz"), I(16)}, I(0)},
      {"intval", {S("0b101"), I(2)}, I(5)},
      {"intval", {S("0777"), I(8)}, I(511)},
      {"intval", {S(" 12 "), I(8)}, I(10)},
      {"intval", {S("\xc2\xa0" "12\xe3\x80\x80"), I(8)}, I(10)},
      {"intval", {S("0x1A"), I(0)}, I(0)},
      {"intval", {S("1e3"), I(5)}, I(1000)},
      {"intval", {S("-2.9"), I(36)}, I(-2)},
      {"intval", {S("INF"), I(0)}, I(kMax)},
      {"intval", {S("nan"), I(0)}, I(0)},
      {"intval", {S("1e999"), I(0)}, I(kMax)},
      {"intval", {S("12abc"), I(10)}, I(12)},
      {"intval", {S("ffffffffffffffff"), I(16)}, I(0)},
      {"intval", {S("7fffffffffffffff"), I(16)}, I(kMax)},
      {"intval", {S(""), I(16)}, I(0)},
      {"intval", {}, std::nullopt},
  });
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
