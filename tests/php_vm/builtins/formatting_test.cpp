// sprintf and str_pad.
#include <gtest/gtest.h>

#include <string>

#include "php_vm/builtins/numbers/functions.hpp"
#include "php_vm/builtins/state.hpp"
#include "value_builders.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;

// Checks sprintf and str_pad with rows of function, arguments and expected value, where
// std::nullopt stands for a call that is not handled. Some tests lower max_string_len in
// thread_state() and put the old value back by hand afterwards, since the tests that follow use
// the same state. The two functions treat the cap differently: sprintf lowers widths to it and
// cuts its result there, while str_pad gives back its input unpadded.
TEST(Sprintf, Conversions) {
  // %c takes the low eight bits, so 321 = 256 + 65 gives "A". Exact halves are rounded away from
  // zero: 2.5 gives 3 and -0.125 gives -0.13, while 1.005 is stored slightly below the half and
  // gives 1.00. A precision cuts strings but has no effect on %d.
  check_rows({
      {"sprintf", {S("%c%c%c%c"), I(101), I(118), I(97), I(108)}, S("eval")},
      {"sprintf", {S("%c%c"), I(72), I(105)}, S("Hi")},
      {"sprintf", {S("%c"), I(321)}, S("A")},
      {"sprintf", {S("%c"), N()}, S(std::string(1, '\0'))},
      {"sprintf", {S("%d|%d"), I(-42), S("12abc")}, S("-42|12")},
      {"sprintf", {S("%u"), I(-1)}, S("18446744073709551615")},
      {"sprintf", {S("%x"), I(-1)}, S("ffffffffffffffff")},
      {"sprintf", {S("%X"), I(48879)}, S("BEEF")},
      {"sprintf", {S("%o"), I(8)}, S("10")},
      {"sprintf", {S("%b"), I(5)}, S("101")},
      {"sprintf", {S("%b"), I(0)}, S("0")},
      {"sprintf", {S("%s"), F(1.5)}, S("1.5")},
      {"sprintf", {S("%s|%s"), B(true), L({})}, S("1|Array")},
      {"sprintf", {S("%.3s"), S("abcdef")}, S("abc")},
      {"sprintf", {S("%.9s"), S("ab")}, S("ab")},
      {"sprintf", {S("%.s"), S("ab")}, S("")},
      {"sprintf", {S("%.2d"), I(7)}, S("7")},
      {"sprintf", {S("%f"), F(1.5)}, S("1.500000")},
      {"sprintf", {S("%.2f"), F(-0.125)}, S("-0.13")},
      {"sprintf", {S("%.0f"), F(2.5)}, S("3")},
      {"sprintf", {S("%.0f"), F(-2.5)}, S("-3")},
      {"sprintf", {S("%.0f"), F(9.5)}, S("10")},
      {"sprintf", {S("%.1f"), F(0.05)}, S("0.1")},
      {"sprintf", {S("%.1f"), F(0.25)}, S("0.3")},
      {"sprintf", {S("%.2f"), F(1.005)}, S("1.00")},
      {"sprintf", {S("%.3f"), F(2.0)}, S("2.000")},
      {"sprintf", {S("%.f"), F(1.4)}, S("1")},
      {"sprintf", {S("%f"), S("abc")}, S("0.000000")},
      {"sprintf", {S("%f|%f|%f"), F(HUGE_VAL), F(-HUGE_VAL), F(std::nan(""))}, S("inf|-inf|NaN")},
      {"sprintf", {S("%.20f"), F(0.1)}, S("0.10000000000000000555")},
  });
}

TEST(Sprintf, FlagsWidthsAndPadding) {
  // Padding knows nothing of signs or sides: zeros go in front of the minus, as in "000-3", and
  // behind the digits when aligned left, as in "42000". Plus and space flags are accepted without
  // effect. In "%'x" the x is the pad character, so the format ends before any conversion.
  check_rows({
      {"sprintf", {S("%05.1f"), F(3.14159)}, S("003.1")},
      {"sprintf", {S("%-5d|"), I(42)}, S("42   |")},
      {"sprintf", {S("%'*8s"), S("ab")}, S("******ab")},
      {"sprintf", {S("%-'*8s|"), S("ab")}, S("ab******|")},
      {"sprintf", {S("%05d"), I(-3)}, S("000-3")},
      {"sprintf", {S("%-05d|"), I(42)}, S("42000|")},
      {"sprintf", {S("%+d"), I(5)}, S("5")},
      {"sprintf", {S("% d"), I(5)}, S("5")},
      {"sprintf", {S("%5s|"), S("abcdefg")}, S("abcdefg|")},
      {"sprintf", {S("%3c|"), I(65)}, S("  A|")},
      {"sprintf", {S("%'x"), I(1)}, S("")},
      {"sprintf", {S("%08.3f"), F(-1.5)}, S("00-1.500")},
      {"sprintf", {S("%'#10x"), I(255)}, S("########ff")},
  });
}

TEST(Sprintf, ArgumentSelection) {
  // A numbered argument does not move the running position, so "%1$s%s%s" reads a, then a and b.
  // Numbers start at 1, and a missing argument gives an empty text. As "%e" takes no argument, the
  // %d behind it gets 1.5 and prints 1.
  check_rows({
      {"sprintf", {S("%2$s-%1$s"), S("a"), S("b")}, S("b-a")},
      {"sprintf", {S("%s %s"), S("a")}, S("a ")},
      {"sprintf", {S("%1$s%s%s"), S("a"), S("b")}, S("aab")},
      {"sprintf", {S("%0$s")}, S("%0$s")},
      {"sprintf", {S("%9$s|"), S("a")}, S("|")},
      {"sprintf", {S("%99999999999999999999$s|"), S("a")}, S("|")},
      {"sprintf", {S("%1$05d"), I(7)}, S("00007")},
      // Unknown conversions are written as typed and take no argument.
      {"sprintf", {S("%e"), F(1.5)}, S("%e")},
      {"sprintf", {S("%e %d"), F(1.5), I(7)}, S("%e 1")},
      {"sprintf", {S("%1$e %s"), S("a")}, S("%e a")},
      {"sprintf", {S("%F|%g|%i"), I(1)}, S("%F|%g|%i")},
      {"sprintf", {S("100%%")}, S("100%")},
  });
}

TEST(Sprintf, FormatEndingInsideASpecification) {
  // An unfinished specification is dropped, and what was written before it stays.
  check_rows({
      {"sprintf", {S("abc%")}, S("abc")},
      {"sprintf", {S("x%5")}, S("x")},
      {"sprintf", {S("x%5.")}, S("x")},
      {"sprintf", {S("x%1$")}, S("x")},
      {"sprintf", {S("x%'")}, S("x")},
      {"sprintf", {S("")}, S("")},
      {"sprintf", {}, std::nullopt},
  });
}

TEST(Sprintf, PrecisionAboveTheLimitIsLowered) {
  const auto got = call("sprintf", {S("%.99999f"), F(0.5)});
  ASSERT_TRUE(got && got->is_string());
  // The 2 is for "0." in front of the decimals.
  EXPECT_EQ(got->string_value().size(), 2 + kMaxFloatPrecision);
  EXPECT_EQ(got->string_value().view().substr(0, 4), "0.50");
}

TEST(Sprintf, WidthsAreLoweredToTheCap) {
  // A reference, so the assignments below change the state that the builtins read.
  auto& state = thread_state();
  const auto saved = state.max_string_len;
  state.max_string_len = 16;
  // The width drops to 16, which leaves 14 blanks in front of "ab".
  check_rows({
      {"sprintf", {S("%999999999999s"), S("ab")}, S(std::string(14, ' ') + "ab")},
      {"sprintf", {S("%16s"), S("")}, S(std::string(16, ' '))},
  });
  state.max_string_len = saved;
}

TEST(Sprintf, WholeResultsOverTheCapAreCutAtIt) {
  auto& state = thread_state();
  const auto saved = state.max_string_len;
  state.max_string_len = 10;
  // The cut falls wherever the cap is reached, even inside a padded field: 6 + 5 = 11, so the "b"
  // at the end of the second field is lost.
  check_rows({
      {"sprintf", {S("%5s%5s"), S("a"), S("b")}, S("    a    b")},
      {"sprintf", {S("%5s%5s!"), S("a"), S("b")}, S("    a    b")},
      {"sprintf", {S("%6s%5s"), S("a"), S("b")}, S("     a    ")},
      {"sprintf", {S("%-6s%5s"), S("a"), S("b")}, S("a         ")},
      {"sprintf", {S("%s%s"), S("abcdef"), S("ghijk")}, S("abcdefghij")},
      {"sprintf", {S("01234567890")}, S("0123456789")},
      {"sprintf", {S("%20s"), S("a")}, S("         a")},  // the width is lowered to the cap
  });
  state.max_string_len = saved;
}

TEST(Sprintf, SevenHundredWideConversionsAreCutAtTheCap) {
  std::string format;
  // 700 fields of 2097152 characters would take about 1.4 GB if they were built in full. Only the
  // first has an argument; the others are all blanks.
  for (int k = 0; k < 700; ++k) format += "%2097152s";
  const auto cut = call("sprintf", {S(format), S("x")});
  ASSERT_TRUE(cut && cut->is_string());
  EXPECT_EQ(cut->string_value().size(), thread_state().max_string_len);
  // The first field is whole, so its x sits at the last place, 2097152 - 1.
  EXPECT_EQ(cut->string_value().view().find_first_not_of(' '), 2097151u);  // the first x
}

TEST(StrPad, Sides) {
  // Side 0 pads on the left, 2 on both, and 1 or an unknown number on the right. With both sides
  // the odd character goes right and each side starts the pattern anew: 5 characters around "ab"
  // become "xy" and "xyx". An empty pad text or a length that is not above the input's returns the
  // input.
  check_rows({
      {"str_pad", {S("5"), I(3), S("0"), I(0)}, S("005")},
      {"str_pad", {S("ab"), I(7), S("xy"), I(2)}, S("xyabxyx")},
      {"str_pad", {S("ab"), I(6), S("xyz"), I(2)}, S("xyabxy")},
      {"str_pad", {S("abc"), I(2)}, S("abc")},
      {"str_pad", {S("abc"), I(3)}, S("abc")},
      {"str_pad", {S("a"), I(4), S("")}, S("a")},
      {"str_pad", {S("a"), I(3), S("-"), I(7)}, S("a--")},
      {"str_pad", {S("a"), I(3)}, S("a  ")},
      {"str_pad", {S("a"), I(-3)}, S("a")},
      {"str_pad", {S("a"), I(6), S("xyz"), I(1)}, S("axyzxy")},
      {"str_pad", {I(7), S("3"), I(0), I(0)}, S("007")},
      {"str_pad", {S("a")}, std::nullopt},
  });
}

TEST(StrPad, LengthsAboveTheCapLeaveTheInput) {
  auto& state = thread_state();
  const auto saved = state.max_string_len;
  state.max_string_len = 8;
  check_rows({
      {"str_pad", {S("ab"), I(8)}, S("ab      ")},
      {"str_pad", {S("ab"), I(9)}, S("ab")},
  });
  // Restored before the last check, which needs the normal cap to go one past it.
  state.max_string_len = saved;
  check_rows({{"str_pad", {S("ab"), I(static_cast<int64_t>(saved) + 1)}, S("ab")}});
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
