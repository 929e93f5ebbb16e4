// pack and unpack.
#include <gtest/gtest.h>

#include <string>

#include "php_vm/builtins/registry.hpp"
#include "php_vm/builtins/state.hpp"
#include "value_builders.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;

// Runs pack and unpack over rows of function name, arguments and expected answer, where
// std::nullopt stands for a call that is not handled. Expected byte strings come from integer
// lists, so zero bytes and bytes above 127 can be written plainly. The tests of limits lower
// fields of the state that thread_state() returns and put them back, because later calls read the
// same object. One further test passes the text that pack builds to the registry as a function
// name.
std::string bytes(std::initializer_list<int> b) {
  std::string s;
  // Narrowing keeps the low eight bits, so 0xAB stays that one byte even where char is signed, and
  // push_back stores a zero like any other byte.
  for (const int c : b) s.push_back(static_cast<char>(c));
  return s;
}

// The count means hex digits for H and h, bytes for a and A, and values for the integer codes. H3
// of "abcd" takes three digits and fills the last half byte with zero, giving AB C0. A count past
// the end is cut for H (H9 of "ab" is AB) but padded for a and A. Digits that are not hex count as
// zero.
TEST(Pack, Codes) {
  // Integer codes keep only the low bytes of a value: 258 is 01 02 under n and 02 01 under v, and
  // N of 0x1FFFFFFFF is four FF bytes. Text, floats and booleans are converted first, so "65",
  // 66.9 and true pack as 65, 66 and 1. Values left over are ignored, and a star on x skips none
  // of them.
  check_rows({
      {"pack", {S("H*"), S("6576616c")}, S("eval")},
      {"pack", {S("h*"), S("5656")}, S("ee")},
      {"pack", {S("H3"), S("abcd")}, S(bytes({0xAB, 0xC0}))},
      {"pack", {S("H*"), S("zz")}, S(bytes({0}))},
      {"pack", {S("H*"), S("ABC")}, S(bytes({0xAB, 0xC0}))},
      {"pack", {S("H9"), S("ab")}, S(bytes({0xAB}))},
      {"pack", {S("H0"), S("ab")}, S("")},
      {"pack", {S("a5"), S("ab")}, S(bytes({'a', 'b', 0, 0, 0}))},
      {"pack", {S("A5"), S("ab")}, S("ab   ")},
      {"pack", {S("a2"), S("abcd")}, S("ab")},
      {"pack", {S("a*"), S("abcd")}, S("abcd")},
      {"pack", {S("a"), S("xyz")}, S("x")},
      {"pack", {S("a0"), S("xyz")}, S("")},
      {"pack", {S("nvc"), I(258), I(258), I(-1)}, S(bytes({1, 2, 2, 1, 0xFF}))},
      {"pack", {S("N"), I(1)}, S(bytes({0, 0, 0, 1}))},
      {"pack", {S("V"), I(0x01020304)}, S(bytes({4, 3, 2, 1}))},
      {"pack", {S("N"), I(0x1FFFFFFFF)}, S(bytes({0xFF, 0xFF, 0xFF, 0xFF}))},
      {"pack", {S("C*"), I(72), I(105)}, S("Hi")},
      {"pack", {S("C*")}, S("")},
      {"pack", {S("C0"), I(1)}, S("")},
      {"pack", {S("c2C"), S("65"), F(66.9), B(true)}, S(bytes({65, 66, 1}))},
      {"pack", {S("a3H2"), S("ab"), S("ff")}, S(bytes({'a', 'b', 0, 0xFF}))},
      {"pack", {S("C"), I(65), I(66)}, S("A")},
      {"pack", {}, S("")},
      {"pack", {S("")}, S("")},
      // Codes without a packing skip their count of values.
      {"pack", {S("x2C"), I(1), I(2), I(67)}, S("C")},
      {"pack", {S("qC"), I(1), I(68)}, S("D")},
      {"pack", {S("x*C"), I(65)}, S("A")},
  });
}

// A code that finds no value left makes the whole call not handled instead of shortening the
// result. In "xN" the 5 goes to x, so N has nothing. C* accepts zero values, but H* still needs
// its one string. Of the two huge counts, one is the largest unsigned 64-bit number and the other
// does not fit that type.
TEST(Pack, MissingValuesAndBadCountsAreNotHandled) {
  check_rows({
      {"pack", {S("xN"), I(5)}, std::nullopt},
      {"pack", {S("C")}, std::nullopt},
      {"pack", {S("a")}, std::nullopt},
      {"pack", {S("H*")}, std::nullopt},
      {"pack", {S("C3"), I(1), I(2)}, std::nullopt},
      {"pack", {S("C99999999999999999999"), I(1)}, std::nullopt},
      {"pack", {S("C18446744073709551615"), I(1)}, std::nullopt},
  });
}

// With a cap of 8, a lone text item is cut or padded to at most 8 bytes, so a count of 999999999
// cannot ask for a huge buffer. A4A4 fills the cap exactly and passes; one more C would make nine
// bytes and is not handled, and neither are N3 with twelve bytes or twenty hex digits with ten.
TEST(Pack, CountsAndResultsAreCheckedAgainstTheCap) {
  auto& state = thread_state();
  const auto saved = state.max_string_len;
  state.max_string_len = 8;
  check_rows({
      {"pack", {S("a999999999"), S("ab")}, S(bytes({'a', 'b', 0, 0, 0, 0, 0, 0}))},
      {"pack", {S("A4A4"), S("a"), S("b")}, S("a   b   ")},
      {"pack", {S("A4A4C"), S("a"), S("b"), I(1)}, std::nullopt},
      {"pack", {S("a*a*"), S("abcde"), S("fghi")}, S("abcdefgh")},  // all of each, cut at the cap
      {"pack", {S("A*"), S("abcdefghij")}, S("abcdefgh")},
      {"pack", {S("N3"), I(1), I(2), I(3)}, std::nullopt},
      {"pack", {S("H*"), S("00112233445566778899")}, std::nullopt},
  });
  // The cap goes back here and not at the end, because the checks below count on the default.
  state.max_string_len = saved;
  // Six items of 2 MiB each pass the default cap of 10 MiB together.
  std::vector<PhpValue> args = {S("A2097152A2097152A2097152A2097152A2097152A2097152")};
  // Each of the six items needs a value of its own; with fewer, the call would fail for a missing
  // value and prove nothing about size.
  for (int k = 0; k < 6; ++k) args.push_back(S("x"));
  EXPECT_EQ(form(call_direct("pack", args)), form(std::nullopt));
  // Five items make 5 * 2097152 = 10485760 bytes, exactly the cap, which is still allowed.
  args[0] = S("A2097152A2097152A2097152A2097152A2097152");
  args.pop_back();
  const auto five = call_direct("pack", args);
  ASSERT_TRUE(five && five->is_string());
  EXPECT_EQ(five->string_value().size(), 5u * 2097152u);
}

// The hex digits spell base64_decode, and the registry then runs that name on the encoded text.
// The last checks build names one character at a time: 101, 118, 97 and 108 are the codes of e, v,
// a and l.
TEST(Pack, HiddenFunctionNameRunsThroughTheRegistry) {
  const auto name = call("pack", {S("H*"), S("6261736536345f6465636f6465")});
  // An assertion, not an expectation, since the following lines dereference the result.
  ASSERT_TRUE(name && name->is_string());
  EXPECT_EQ(name->string_value().view(), "base64_decode");
  const BuiltinRegistry registry;
  const std::vector<PhpValue> args = {S("ZWNobyAxOw==")};
  EXPECT_EQ(form(registry.call(name->string_value().view(), args)), form(S("echo 1;")));
  EXPECT_EQ(form(call("sprintf", {S("%c%c%c%c"), I(101), I(118), I(97), I(108)})), form(S("eval")));
  const auto e = call("chr", {I(101)});
  const auto v = call("chr", {I(118)});
  EXPECT_EQ(form(PhpValue::concat(*e, *v)), form(S("ev")));
}

// Unnamed values share one running key, so C2/C2 fills 1 to 4, and named items do not advance it:
// Hhex/C gives "hex" and then 1. A name with a count gets a number added, as in x1 and x2. X stops
// at the start of the data. Too little data ends the reading with the entries found so far, so N
// on three bytes gives an empty array and n* drops an odd last byte.
TEST(Unpack, Codes) {
  check_rows({
      {"unpack", {S("C*"), S("AB")}, M({{1, I(65)}, {2, I(66)}})},
      {"unpack", {S("C2/C2"), S("ABCD")}, M({{1, I(65)}, {2, I(66)}, {3, I(67)}, {4, I(68)}})},
      {"unpack", {S("Cfirst/Csecond"), S("AB")}, M({{"first", I(65)}, {"second", I(66)}})},
      {"unpack", {S("C2x"), S("AB")}, M({{"x1", I(65)}, {"x2", I(66)}})},
      {"unpack", {S("C*v"), S("AB")}, M({{"v1", I(65)}, {"v2", I(66)}})},
      {"unpack", {S("c"), S("\xff")}, M({{1, I(-1)}})},
      {"unpack", {S("c2"), S("\x80\x7f")}, M({{1, I(-128)}, {2, I(127)}})},
      {"unpack", {S("n"), S(bytes({1, 2}))}, M({{1, I(258)}})},
      {"unpack", {S("v"), S(bytes({1, 2}))}, M({{1, I(513)}})},
      {"unpack", {S("V"), S(bytes({1, 0, 0, 0}))}, M({{1, I(1)}})},
      {"unpack", {S("N"), S(bytes({0xFF, 0xFF, 0xFF, 0xFE}))}, M({{1, I(4294967294)}})},
      {"unpack", {S("N"), S("abc")}, M({})},
      {"unpack", {S("n*"), S("abcde")}, M({{1, I(0x6162)}, {2, I(0x6364)}})},
      {"unpack", {S("C5"), S("ab")}, M({{1, I(97)}, {2, I(98)}})},
      {"unpack", {S("H*"), S("eval")}, M({{1, S("6576616c")}})},
      {"unpack", {S("H3"), S(bytes({0xab, 0xcd}))}, M({{1, S("abc")}})},
      {"unpack", {S("h*"), S(bytes({0xab}))}, M({{1, S("ba")}})},
      {"unpack", {S("H9"), S(bytes({0xab}))}, M({{1, S("ab")}})},
      {"unpack", {S("Hhex/C"), S(bytes({0xab, 0x01}))}, M({{"hex", S("a")}, {1, I(1)}})},
      {"unpack", {S("A*"), S(std::string("ab \0 ", 5))}, M({{1, S("ab")}})},
      {"unpack", {S("a*"), S(std::string("ab\0", 3))}, M({{1, S(std::string("ab\0", 3))}})},
      {"unpack", {S("a2name/a*"), S("abcd")}, M({{"name", S("ab")}, {1, S("cd")}})},
      {"unpack", {S("A3"), S("   ")}, M({{1, S("")}})},
      {"unpack", {S("C/X/C"), S("AB")}, M({{1, I(65)}, {2, I(65)}})},
      {"unpack", {S("C2/X9/C"), S("AB")}, M({{1, I(65)}, {2, I(66)}, {3, I(65)}})},
      {"unpack", {S("x/C"), S("AB")}, M({{1, I(66)}})},
      {"unpack", {S("x*/C"), S("AB")}, M({})},
      {"unpack", {S("C/q/C"), S("AB")}, M({{1, I(65)}})},
      {"unpack", {S("C//C"), S("AB")}, M({{1, I(65)}})},
      {"unpack", {S("C/"), S("AB")}, M({{1, I(65)}})},
      {"unpack", {S("a3"), S("abcdef"), I(2)}, M({{1, S("cde")}})},
      {"unpack", {S("a3"), S("ab"), I(5)}, M({{1, S("")}})},
      {"unpack", {S("C"), S("ab"), I(-1)}, M({})},
      {"unpack", {S("x99999999999999999999/C"), S("ab")}, std::nullopt},
      {"unpack", {S(""), S("ab")}, M({})},
      {"unpack", {S("C")}, M({})},
      {"unpack", {S("C\xff"), S("a")}, std::nullopt},
  });
}

TEST(Unpack, EntriesAreCheckedAgainstTheCaps) {
  auto& state = thread_state();
  // Two fields change below; each is restored from this copy as soon as its part is done.
  const auto saved = state;
  {
    // The run's budget bounds the entries, not the array cap.
    state.max_array_len = 1;
    test_support::builtin_calls::EntryBudget budget(4);
    check_rows({{"unpack", {S("C*"), S("abcd")}, M({{1, I(97)}, {2, I(98)}, {3, I(99)}, {4, I(100)}})}});
    // The call before used up all four entries, so without a refill the next would fail whatever
    // its own size.
    budget.refill();
    check_rows({{"unpack", {S("C*"), S("abcde")}, std::nullopt}});
    budget.refill();
    // X2 steps back over the same two bytes, so three reads of two make six entries from two bytes
    // of data.
    check_rows({{"unpack", {S("C2/X2/C2/X2/C2"), S("ab")}, std::nullopt}});
    state.max_array_len = saved.max_array_len;
  }
  // H* doubles its input: four bytes give eight digits and fit, five give ten and do not. Copies
  // add up across items, so two of "abcd" fit and a third makes twelve.
  state.max_string_len = 8;
  check_rows({
      {"unpack", {S("H*"), S("abcd")}, M({{1, S("61626364")}})},
      {"unpack", {S("H*"), S("abcde")}, std::nullopt},
      // Backing up and reading again counts every copy.
      {"unpack", {S("a*/X*/a*"), S("abcd")}, M({{1, S("abcd")}, {2, S("abcd")}})},
      {"unpack", {S("a*/X*/a*/X*/a*"), S("abcd")}, std::nullopt},
  });
  state.max_string_len = saved.max_string_len;
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
