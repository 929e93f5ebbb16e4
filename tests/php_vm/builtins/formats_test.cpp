// base_convert, number_format, str_word_count and substr_replace.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "builtin_values.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;  // NOLINT

// Feeds tables of calls to base_convert, number_format, str_word_count and substr_replace through
// run_table(), which compares the shown form of each result with the expected text. Further tests
// lower the string cap with a CapsScope to find where a result stops being handled, and one
// compares a grid of substr_replace calls with a real PHP if it is installed.
struct Case {
  const char* name;
  std::vector<value::PhpValue> args;
  std::string expected;
};

void run_table(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    // Expected strings carry their own quotes and numbers do not, so the comparison covers the
    // type as well: "\"2\"" is a string and "2" an integer. The call is printed in PHP form to
    // tell which row failed.
    EXPECT_EQ(shown(c.name, c.args), c.expected) << c.name << " " << php_call(c.name, c.args);
  }
}

TEST(BaseConvert, ParsesStrictlyThenFallsBackToTheLeadingRun) {
  // Input that is a whole signed number is taken as such; otherwise only its leading digits count,
  // so "12xyz" gives 12, or "c" in base 16, while "-12x" has no leading digit and gives 0. A value
  // too large for 64 signed bits fails both ways and also gives 0. Bases run from 2 to 36 after
  // being cut to 32 bits: 0x100000002 becomes 2, and "11" in base 2 is 3.
  run_table({
      {"base_convert", {S("ff"), I(16), I(10)}, "\"255\""},
      {"base_convert", {S("FF"), I(16), I(2)}, "\"11111111\""},
      {"base_convert", {S("-ff"), I(16), I(10)}, "\"-255\""},
      {"base_convert", {S("-ff"), I(16), I(2)}, "\"11111111\""},  // the sign is lost
      {"base_convert", {S("+7"), I(8), I(10)}, "\"7\""},
      {"base_convert", {S("12xyz"), I(10), I(16)}, "\"c\""},
      {"base_convert", {S("xyz"), I(10), I(16)}, "\"0\""},
      {"base_convert", {S("-12x"), I(10), I(10)}, "\"0\""},         // a sign ends the run
      {"base_convert", {S("\xE2\x80\x83 z \xE3\x80\x80"), I(36), I(10)}, "\"35\""},  // Unicode blanks
      {"base_convert", {S("\xFF" "1"), I(10), I(10)}, "\"0\""},     // U+FFFD is no digit
      {"base_convert", {S("12345678901234567890"), I(10), I(16)}, "\"0\""},  // run overflows
      {"base_convert", {S("-9223372036854775808"), I(10), I(10)}, "\"-9223372036854775808\""},
      {"base_convert", {S("-9223372036854775808"), I(10), I(16)}, "\"8000000000000000\""},
      {"base_convert", {S("9223372036854775808"), I(10), I(10)}, "\"0\""},
      {"base_convert", {S("0"), I(10), I(2)}, "\"0\""},
      {"base_convert", {S(""), I(10), I(2)}, "\"0\""},
      {"base_convert", {S("255")}, "\"255\""},                      // bases default to 10
      {"base_convert", {S("z"), I(36), I(36)}, "\"z\""},
      {"base_convert", {S("1"), I(1), I(10)}, "false"},
      {"base_convert", {S("1"), I(10), I(37)}, "false"},
      {"base_convert", {S("11"), I(0x100000002LL), I(10)}, "\"3\""},  // low 32 bits of the base
      {"base_convert", {S("1"), I(-1), I(10)}, "false"},
      {"base_convert", {}, "unhandled"},
  });
}

TEST(NumberFormat, RoundsTheExactBinaryValueAndGroupsThousands) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Exact halves go to the even digit: 0.5 gives 0, 2.5 gives 2 and 0.125 gives 0.12. A negative
  // value keeps its sign even when it rounds to zero, and NaN or infinity with decimals gets the
  // decimal separator but no digits behind it.
  run_table({
      {"number_format", {F(1234567.891)}, "\"1,234,568\""},
      {"number_format", {F(1234567.891), I(2)}, "\"1,234,567.89\""},
      {"number_format", {F(1234567.891), I(2), S(","), S(".")}, "\"1.234.567,89\""},
      {"number_format", {F(0.5)}, "\"0\""},
      {"number_format", {F(2.5)}, "\"2\""},
      {"number_format", {F(1234.5)}, "\"1,234\""},
      {"number_format", {F(0.125), I(2)}, "\"0.12\""},
      {"number_format", {F(2.675), I(2)}, "\"2.67\""},  // binary value below the half
      {"number_format", {F(-0.4)}, "\"-0\""},
      {"number_format", {F(-1234.5), I(1)}, "\"-1,234.5\""},
      {"number_format", {I(1000), I(0), S("."), S("")}, "\"1000\""},
      {"number_format", {I(123456), I(0), S("."), S("<sep>")}, "\"123<sep>456\""},
      {"number_format", {I(-123), I(1), S("::")}, "\"-123::0\""},
      {"number_format", {S("12abc"), I(1)}, "\"12.0\""},
      {"number_format", {F(nan), I(2)}, "\"NaN.\""},
      {"number_format", {F(nan)}, "\"NaN\""},
      {"number_format", {F(inf), I(1)}, "\"inf.\""},
      {"number_format", {F(-inf)}, "\"-inf\""},
      {"number_format", {F(1.5), I(-3)}, "\"2\""},  // negative decimals count as 0
      {"number_format", {F(1e20)}, "\"100,000,000,000,000,000,000\""},
      {"number_format", {}, "unhandled"},
  });
  // Decimals above the formatter's 16-bit field are clamped to it.
  const auto wide = call("number_format", {F(1.0), I(1'000'000)});
  // Checks that there is a value before asking for its type, and stops the test ahead of the
  // access below.
  ASSERT_TRUE(wide && wide->is_string());
  // "1." and 65535 decimals.
  EXPECT_EQ(wide->string_value().size(), 2 + 65535u);
}

TEST(NumberFormat, ALongSeparatorCannotBuildAResultPastTheStringCap) {
  CapsScope caps(1 << 20, 100'000);
  const std::string sep(100'000, ',');  // 102 groups of a 300-digit number: ~10 MB
  EXPECT_EQ(shown("number_format", {F(1e300), I(0), S("."), S(sep)}), "unhandled");
  // The same number with a one-byte separator is handled, so the refusal above is due to the
  // separators and not to the size of the number.
  const auto fits = call("number_format", {F(1e300), I(0), S("."), S(",")});
  ASSERT_TRUE(fits.has_value());
  // 1e300 has 301 digits, which is one digit and 100 groups of three, so 100 separators.
  EXPECT_EQ(fits->string_value().size(), 301u + 100u);
}

TEST(StrWordCount, CountsRunsBetweenFiveBlankBytes) {
  // Space, tab, line feed, carriage return and form feed end a word and any other byte belongs to
  // one, so a lone "3" counts, and so does the two-byte letter between the form feed and the
  // space.
  run_table({
      {"str_word_count", {S("a\t\vb")}, "2"},  // the vertical tab belongs to a word
      {"str_word_count", {S("a\vb")}, "1"},
      {"str_word_count", {S("")}, "0"},
      {"str_word_count", {S("   ")}, "0"},
      {"str_word_count", {S("one, two! 3")}, "3"},
      {"str_word_count", {S("\r\nx\f\xC3\xA9 y ")}, "3"},
      {"str_word_count", {I(12)}, "1"},
      {"str_word_count", {}, "unhandled"},
  });
}

TEST(SubstrReplace, CutsBetweenBeginAndEnd) {
  const int64_t big = std::numeric_limits<int64_t>::max();
  const int64_t small = std::numeric_limits<int64_t>::min();
  // A negative start counts from the end, a negative length sets the end that far before the end
  // of the text, and both are held inside the text. For start 3 and length -4 the end would be 5 -
  // 4 = 1; it is raised to 3, so nothing is cut and the text is only inserted. The extreme values
  // would overflow if start and length were simply added. A null length counts as 0.
  run_table({
      {"substr_replace", {S("Hello"), S("J"), I(0), I(1)}, "\"Jello\""},
      {"substr_replace", {S("Hello"), S("X"), I(-2)}, "\"HelX\""},
      {"substr_replace", {S("Hello"), S("X"), I(1), I(-1)}, "\"HXo\""},
      {"substr_replace", {S("Hello"), S("X"), I(10)}, "\"HelloX\""},
      {"substr_replace", {S("Hello"), S("X"), I(2), N()}, "\"HeXllo\""},
      {"substr_replace", {S("Hello"), S("X"), I(-10), I(2)}, "\"Xllo\""},
      {"substr_replace", {S("Hello"), S("X"), I(3), I(-4)}, "\"HelXlo\""},  // end never before begin
      {"substr_replace", {S("Hello"), S("X"), I(big), I(big)}, "\"HelloX\""},
      {"substr_replace", {S("Hello"), S("X"), I(small), I(small)}, "\"XHello\""},
      {"substr_replace", {S("Hello"), S("X"), I(1), I(big)}, "\"HX\""},
      {"substr_replace", {S("ab"), L({S("x")}), I(1)}, "\"aArray\""},
      {"substr_replace", {S("ab"), S("x")}, "unhandled"},
  });
}

TEST(SubstrReplace, AgreesWithPhpOnStrings) {
  std::vector<std::vector<value::PhpValue>> calls;
  // Starts before, inside and behind the five letters, each without a length and with lengths that
  // fall short of the text or go past it.
  for (const int64_t start : {-7, -5, -3, -1, 0, 1, 2, 4, 5, 6}) {
    calls.push_back({S("Hello"), S("XY"), I(start)});
    for (const int64_t length : {-7, -3, -1, 0, 1, 3, 9}) {
      calls.push_back({S("Hello"), S("XY"), I(start), I(length)});
    }
  }
  std::vector<std::string> expressions;
  // Built from the same argument lists that our side gets below, so both sides see the same calls.
  for (const auto& args : calls) expressions.push_back(php_call("substr_replace", args));
  const auto php = php_show_all(expressions);
  if (!php) GTEST_SKIP() << "php is not installed";
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(shown("substr_replace", calls[i]), (*php)[i]) << expressions[i];
  }
}

TEST(SubstrReplace, AResultPastTheStringCapIsNotHandled) {
  CapsScope caps(10, 100'000);
  // 5 + 5 bytes reach the cap of 10 exactly and are still handled.
  EXPECT_EQ(shown("substr_replace", {S("abcde"), S("12345"), I(5)}), "\"abcde12345\"");
  EXPECT_EQ(shown("substr_replace", {S("abcde"), S("123456"), I(5)}), "unhandled");
  // The cap applies to the result and not to the sum of the inputs: one byte is cut, so 6 + 4 = 10
  // fits, though the same replacement was refused above.
  EXPECT_EQ(shown("substr_replace", {S("abcde"), S("123456"), I(0), I(1)}), "\"123456bcde\"");
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
