// Number texts: leading numbers, numeric strings and float texts.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "php_vm/value/value.hpp"

namespace tarnwick::php_vm::value {
namespace {

// Checks how number texts become integers and floats, and how floats become text or integers. Two
// readers take a number from the front of a text and give 0 when there is none, while
// parse_numeric_string takes the text as a whole or gives no value. Tables pin the edge cases: the
// ends of the 64-bit range, hexadecimal, signs and whitespace. A random run then turns floats into
// text and reads them back in two ways that must agree to the bit.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
const double kInf = std::numeric_limits<double>::infinity();

TEST(ParseLeadingInt, Table) {
  struct Case {
    std::string text;
    int64_t expected;
  };
  // Decimal and hexadecimal treat overflow differently: a decimal outside the 64-bit range gives
  // 0, while hex digits wrap, so sixteen F digits give -1. The sign applies after the digits, as
  // in -0x1A = -(16 + 10) = -26. In the last row an embedded NUL ends the number like any other
  // non-digit.
  const Case cases[] = {
      {"  42abc", 42},
      {"\t\n\r\f 7", 7},
      {"\v7", 0},  // vertical tab is not whitespace
      {"  -0x1A", -26},
      {"+0X1f", 31},
      {"0x", 0},
      {"0xg", 0},
      {"-", 0},
      {"+", 0},
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"- 5", 0},
      {"12.9", 12},
      {"1e3", 1},
      {"007", 7},
      {"9223372036854775807", kMax},
      {"9223372036854775808", 0},
      {"-9223372036854775808", kMin},
      {"-00009223372036854775808x", kMin},
      {"+9223372036854775808", 0},
      {"-9223372036854775809", 0},
      {"99999999999999999999", 0},
      {"0x10000000000000001", 1},  // seventeen digits wrap modulo 2^64
      {"0xFFFFFFFFFFFFFFFF", -1},
      {"-0x8000000000000000", kMin},
      {std::string("12\0" "3", 4), 12},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_leading_int(c.text), c.expected) << c.text;
}

TEST(ParseLeadingFloat, Table) {
  struct Case {
    std::string text;
    double expected;
  };
  // The scan stops at a second '.' or 'e', so "1.2.3" yields 1.2. In the long rows the exponent
  // alone would be in range; it is the digits before it that push the value to infinity or down to
  // zero.
  const Case cases[] = {
      {"1e", 0.0},  // the scanned prefix must parse whole
      {"1e+", 0.0},
      {"1E-", 0.0},
      {"-.", 0.0},
      {"+e5", 0.0},
      {".e5", 0.0},
      {"-", 0.0},
      {"", 0.0},
      {"abc", 0.0},
      {"1.5e3xyz", 1500.0},
      {".5", 0.5},
      {"1.", 1.0},
      {"  -2.25  ", -2.25},
      {"+3", 3.0},
      {"1.2.3", 1.2},
      {"1e5e5", 1e5},
      {"1e5.5", 1e5},
      {"0x1A", 0.0},
      {"inf", 0.0},
      {"\v1", 0.0},
      {"1e400", kInf},  // out of range as strtod reads it
      {"-1e400", -kInf},
      {"1e-400", 0.0},
      {"0.000000000000000000000000000001e-300", 0.0},
      {"100000000000000000000000000000000000000e290", kInf},
      {"4.9e-324", 4.9e-324},
      {"0.1", 0.1},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_leading_float(c.text), c.expected) << c.text;
  // 0.0 and -0.0 compare equal, so the table cannot see the sign of a zero; these two lines check
  // it, once for a written zero and once for an underflow.
  EXPECT_TRUE(std::signbit(parse_leading_float("-0")));
  EXPECT_TRUE(std::signbit(parse_leading_float("-1e-400")));
}

TEST(ParseNumericString, Table) {
  struct Case {
    std::string text;
    std::optional<Numeric> expected;
  };
  const auto I = [](int64_t v) { return std::optional<Numeric>(Numeric(v)); };
  const auto F = [](double v) { return std::optional<Numeric>(Numeric(v)); };
  const std::optional<Numeric> none;
  // Whitespace is allowed on both sides, but anything else left over rejects the text. Too many
  // decimal digits are accepted only as a float, with a '.' or an exponent. Hex above the largest
  // integer is rejected, whereas parse_leading_int wraps it, and a sign may follow the 0x, as in
  // 0x+f = 15.
  const Case cases[] = {
      {" 12 ", I(12)},
      {"\n\t-7\r\f", I(-7)},
      {"+5", I(5)},
      {"007", I(7)},
      {"-9223372036854775808", I(kMin)},
      {"12abc", none},
      {"inf", none},
      {"NAN", none},
      {"infinity", none},
      {"99999999999999999999", none},  // too large, and no '.' or 'e'
      {"0x1A", I(26)},
      {"0X-1a", I(-26)},
      {"0x+f", I(15)},
      {"0x", none},
      {"0x7FFFFFFFFFFFFFFF", I(kMax)},
      {"0x8000000000000000", none},
      {"0x1g", none},
      {"1.", F(1.0)},
      {".5", F(0.5)},
      {"1e3", F(1000.0)},
      {" -1.5E-1 ", F(-0.15)},
      {"99999999999999999999.0", F(1e20)},
      {"1e999", F(kInf)},
      {"1e", none},
      {".", none},
      {"", none},
      {"  ", none},
      {"1 2", none},
      {"\v1", none},
      {"1\v", none},
      {"- 1", none},
      {"--1", none},
      {"+-1", none},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_numeric_string(c.text), c.expected) << c.text;
}

TEST(FloatToText, Table) {
  struct Case {
    double value;
    std::string expected;
  };
  // The digits are the shortest that read back as the same double, written out without an
  // exponent, so 0.1 + 0.2 needs all of 0.30000000000000004. A negative zero loses its sign.
  const Case cases[] = {
      {3.0, "3"},
      {0.0, "0"},
      {-0.0, "0"},
      {-42.0, "-42"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e15, "1000000000000000"},
      {999999999999999.0, "999999999999999"},
      {123456789012345.6, "123456789012345.6"},
      {1.5e-7, "0.00000015"},
      {1e-5, "0.00001"},
      {-2.5, "-2.5"},
      {1e21, "1000000000000000000000"},
      {kInf, "INF"},
      {-kInf, "-INF"},
      {std::nan(""), "NAN"},
      {9223372036854775808.0, "9223372036854776000"},  // shortest digits, zero-filled
      {-1.25e20, "-125000000000000000000"},
      {5e-324, "0." + std::string(323, '0') + "5"},
  };
  for (const auto& c : cases) EXPECT_EQ(float_to_text(c.value), c.expected) << c.expected;
  const std::string big = float_to_text(1e300);
  // 1e300 is a 1 followed by 300 zeros, not the exact binary value, whose later digits are not all
  // zero.
  EXPECT_EQ(big.size(), 301u);
  EXPECT_EQ(big.substr(0, 2), "10");
  EXPECT_EQ(big.find_first_not_of('0', 1), std::string::npos);
}

TEST(FloatToText, RandomBitPatternsPrintWithoutExponentAndReadBack) {
  std::mt19937_64 rng(20261226);
  int checked = 0;
  for (int n = 0; n < 1'000'000; ++n) {
    const double d = std::bit_cast<double>(rng());
    // Infinities and NaNs take one of the 2048 exponent patterns, about 490 draws in a million, so
    // the minimum count at the end leaves ample room.
    if (!std::isfinite(d)) continue;
    const std::string text = float_to_text(d);
    ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    double back = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
    // The whole text must be consumed; a reader that stopped early could still report success.
    ASSERT_TRUE(ec == std::errc() && ptr == text.data() + text.size()) << text;
    // -0.0 prints as "0"; every other value reads back bit for bit.
    if (d == 0.0) {
      ASSERT_EQ(back, 0.0);
    } else {
      ASSERT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(d)) << text;
    }
    // The lenient reader agrees with the exact one.
    ASSERT_EQ(std::bit_cast<uint64_t>(parse_leading_float(text)), std::bit_cast<uint64_t>(back));
    ++checked;
  }
  EXPECT_GT(checked, 990'000);
}

TEST(FloatToInt, SaturatesWithoutOverflow) {
  EXPECT_EQ(float_to_int(std::nan("")), 0);
  EXPECT_EQ(float_to_int(kInf), kMax);
  EXPECT_EQ(float_to_int(-kInf), kMin);
  // This is 2^63, one more than the largest integer. A plain cast of it would be undefined
  // behaviour, so the range has to be tested before converting.
  EXPECT_EQ(float_to_int(9223372036854775808.0), kMax);
  EXPECT_EQ(float_to_int(-9223372036854775808.0), kMin);
  EXPECT_EQ(float_to_int(-1e300), kMin);
  EXPECT_EQ(float_to_int(-2.9), -2);
  EXPECT_EQ(float_to_int(2.9), 2);
  // 2^63 - 1024 is the largest double below 2^63 and must convert exactly instead of saturating.
  EXPECT_EQ(float_to_int(9223372036854774784.0), 9223372036854774784);
}

}  // namespace
}  // namespace tarnwick::php_vm::value
