// count, range and char_range, in_array, array_pad, array_pop and array_sum.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "array_fixture.hpp"
#include "php_vm/builtins/arrays/counting.hpp"
#include "php_vm/builtins/state.hpp"
#include "support/builtin_rows.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace array_fixture;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// The deadline and the array cap outlive a single call, so a test that changes them would affect
// later ones. TearDown also runs after a failed ASSERT, which makes it the place to restore both.
class ArrayBuiltins : public ::testing::Test {
 protected:
  void SetUp() override { set_vm_deadline(VmDeadline::none()); }
  void TearDown() override {
    set_vm_deadline(VmDeadline::none());
    thread_state().max_array_len = BuiltinThreadState::kDefaultMaxArrayLen;
  }
};

// Each row gives the function, its arguments and the printed result. Null counts as 0 and any
// other value that is not an array as 1, even an empty string or false. A nested list is one
// element.
TEST_F(ArrayBuiltins, CountAndSizeof) {
  expect_rows({
      {"count", {N()}, "0"},
      {"count", {S("abc")}, "1"},
      {"count", {S("")}, "1"},
      {"count", {B(false)}, "1"},
      {"count", {list({I(1), list({I(2), I(3)})})}, "2"},
      {"count", {list({I(1), list({I(2), I(3)})}), I(1)}, "2"},  // never recursive
      {"sizeof", {list({I(1), I(2), I(3)})}, "3"},
      {"count", {object("Foo")}, "1"},
      {"count", {}, "unhandled"},
  });
}

// The sign of the step must agree with the direction: 5 to 1 needs a negative step, and the
// default of 1 gives an empty list. Bounds and step are read as integers, so 4.9 ends at 4, and a
// step of 0.5 becomes 0 and is refused like a literal 0. From kMin by kMax the values are -1 and
// then 2^63 - 2, where one more step would overflow.
TEST_F(ArrayBuiltins, RangeOfIntegers) {
  expect_rows({
      {"range", {I(1), I(5)}, "[0=>1, 1=>2, 2=>3, 3=>4, 4=>5]"},
      {"range", {I(5), I(1)}, "[]"},
      {"range", {I(5), I(1), I(-2)}, "[0=>5, 1=>3, 2=>1]"},
      {"range", {I(1), I(5), I(-1)}, "[]"},
      {"range", {I(0), I(10), I(4)}, "[0=>0, 1=>4, 2=>8]"},
      {"range", {I(3), I(3)}, "[0=>3]"},
      {"range", {S("2"), F(4.9)}, "[0=>2, 1=>3, 2=>4]"},
      {"range", {S("A"), S("AB")}, "[0=>0]"},  // both integer views are 0
      {"range", {I(1), I(3), object("Step")}, "[0=>1, 1=>2, 2=>3]"},
      {"range", {I(1), I(3), S("2")}, "[0=>1, 1=>3]"},
      {"range", {I(0), I(1), F(0.5)}, "unhandled"},
      {"range", {I(0), I(1), I(0)}, "unhandled"},
      {"range", {I(0), I(1), N()}, "unhandled"},
      {"range", {I(1)}, "unhandled"},
      // Steps that would run past the integer range stop at the last value.
      {"range", {I(kMax - 2), I(kMax)}, "[0=>9223372036854775805, 1=>9223372036854775806, "
                                        "2=>9223372036854775807]"},
      {"range", {I(kMin), I(kMax), I(kMax)},
       "[0=>-9223372036854775808, 1=>-1, 2=>9223372036854775806]"},
      {"range", {I(kMin + 1), I(kMin), I(kMin)}, "[0=>-9223372036854775807]"},
      {"range", {I(kMax), I(kMin), I(kMin)}, "[0=>9223372036854775807, 1=>-1]"},
  });
}

// Between one-byte strings the bounds set the direction and the sign of the step is ignored.
// Digits stay strings here too. The step is reduced modulo 256: 256 becomes 0 and gives an empty
// list, while 300 becomes 44 and takes 'a' (97) to 141, past 'z' (122).
TEST_F(ArrayBuiltins, RangeOfOneByteStrings) {
  expect_rows({
      {"range", {S("a"), S("e")}, "[0=>'a', 1=>'b', 2=>'c', 3=>'d', 4=>'e']"},
      {"range", {S("e"), S("a"), I(2)}, "[0=>'e', 1=>'c', 2=>'a']"},
      {"range", {S("a"), S("e"), I(-2)}, "[0=>'a', 1=>'c', 2=>'e']"},
      {"range", {S("5"), S("1")}, "[0=>'5', 1=>'4', 2=>'3', 3=>'2', 4=>'1']"},
      {"range", {S("a"), S("z"), I(256)}, "[]"},
      {"range", {S("a"), S("z"), I(300)}, "[0=>'a']"},  // 300 mod 256 = 44
      {"range", {S("x"), S("x")}, "[0=>'x']"},
      {"range", {S("a"), S("c"), N()}, "unhandled"},
  });
}

// The next value must be tested before it is stored in a byte: 250, 253 and then 256 would wrap to
// 0 and carry on. A step of kMin + 1 has magnitude 2^63 - 1, which is 255 modulo 256 and reaches
// the far end in one step.
TEST_F(ArrayBuiltins, CharRangeStopsAtTheEndsOfTheByteRange) {
  struct Case {
    uint8_t a, b;
    int64_t step;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {250, 255, 3, "[0=>'\\xfa', 1=>'\\xfd']"},
      {5, 0, 3, "[0=>'\\x05', 1=>'\\x02']"},
      {2, 0, -200, "[0=>'\\x02']"},
      {0, 255, 255, "[0=>'\\x00', 1=>'\\xff']"},
      {0, 255, kMin, "[]"},  // 2^63 is a multiple of 256
      {0, 255, kMin + 1, "[0=>'\\x00', 1=>'\\xff']"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(show(PhpValue::from_array(char_range(c.a, c.b, c.step))), c.expected)
        << int{c.a} << ".." << int{c.b} << " by " << c.step;
  }
  // Both runs end on the last value a byte can hold in their direction, so a loop that waits for
  // the byte to pass the end would never stop.
  EXPECT_EQ(char_range(0, 255, 1).size(), 256u);
  EXPECT_EQ(char_range(255, 0, -1).size(), 256u);
}

TEST_F(ArrayBuiltins, RangeStopsAtItsOwnCap) {
  // This asks for 1,000,001 values and gets a shortened array, not a refusal. Keys and values both
  // start at 0, so the last of each is 99,999.
  const auto got = call("range", {I(0), I(1'000'000)});
  ASSERT_TRUE(got && got->is_array());
  const auto& map = got->array_value().map();
  ASSERT_EQ(map.size(), kRangeMaxElements);
  EXPECT_EQ(show(map.at(kRangeMaxElements - 1)->value), "99999");
  EXPECT_EQ(map.at(kRangeMaxElements - 1)->key.int_value(), 99'999);

  // The run's array cap does not bound range; its own cap does.
  thread_state().max_array_len = 10;
  // The full span has 2^64 values, a count that does not fit in 64 bits, so the length cannot
  // simply be worked out up front.
  const auto full = call("range", {I(kMin), I(kMax)});
  ASSERT_TRUE(full && full->is_array());
  EXPECT_EQ(full->array_value().size(), kRangeMaxElements);
}

TEST_F(ArrayBuiltins, RangeGivesUpOnAPassedDeadline) {
  set_vm_deadline(VmDeadline{0, 0});  // long past on the monotonic clock
  // Three values are enough to be refused, so the deadline is looked at even for a tiny range and
  // not just after many steps.
  EXPECT_EQ(show(call("range", {I(1), I(3)})), "unhandled");
  EXPECT_EQ(show(call("range", {I(0), I(1'000'000)})), "unhandled");
  set_vm_deadline(VmDeadline::after(std::chrono::minutes(5)));
  EXPECT_EQ(show(call("range", {I(1), I(3)})), "[0=>1, 1=>2, 2=>3]");
}

// The third argument, which asks for strict comparison in PHP, has no effect. Two numeric strings
// compare as numbers, so "1e1" equals "10", and text that is not a number equals 0. A haystack
// that is not an array gives false, while a missing one is unhandled.
TEST_F(ArrayBuiltins, InArrayIsAlwaysLoose) {
  expect_rows({
      {"in_array", {S("10"), list({I(10)})}, "true"},
      {"in_array", {S("10"), list({I(10)}), B(true)}, "true"},
      {"in_array", {S("1e1"), list({S("10")})}, "true"},
      {"in_array", {N(), list({I(0)})}, "true"},
      {"in_array", {S("abc"), list({I(0)})}, "true"},
      {"in_array", {S("b"), arr({{K("x"), S("a")}, {K("y"), S("b")}})}, "true"},
      {"in_array", {I(3), list({I(1), I(2)})}, "false"},
      {"in_array", {list({}), list({list({I(1)})})}, "false"},
      {"in_array", {I(1), S("abc")}, "false"},
      {"in_array", {I(1)}, "unhandled"},
  });
}

// The sign of the size picks the end to pad, and nothing changes if the array is long enough.
// Padding on the left renumbers the entries, so 'x' is lost. Padding on the right uses the
// position as key: one entry under key 2 padded to 3 writes keys 1 and 2, so the second write
// replaces 'a' and two entries remain.
TEST_F(ArrayBuiltins, ArrayPad) {
  expect_rows({
      {"array_pad", {list({I(1), I(2)}), I(4), I(0)}, "[0=>1, 1=>2, 2=>0, 3=>0]"},
      {"array_pad", {list({I(1), I(2)}), I(-4), I(0)}, "[0=>0, 1=>0, 2=>1, 3=>2]"},
      {"array_pad", {arr({{K("x"), I(1)}}), I(-2), I(0)}, "[0=>0, 1=>1]"},
      {"array_pad", {arr({{K("x"), I(1)}}), I(3)}, "['x'=>1, 1=>null, 2=>null]"},
      {"array_pad", {arr({{K(5), S("a")}}), I(3), I(0)}, "[5=>'a', 1=>0, 2=>0]"},
      {"array_pad", {arr({{K(2), S("a")}}), I(3), S("p")}, "[2=>'p', 1=>'p']"},
      {"array_pad", {list({I(1), I(2)}), I(1)}, "[0=>1, 1=>2]"},
      {"array_pad", {list({I(1), I(2)}), I(-2), I(9)}, "[0=>1, 1=>2]"},
      {"array_pad", {list({I(1)}), S("3"), I(0)}, "[0=>1, 1=>0, 2=>0]"},
      {"array_pad", {S("x"), I(3), I(0)}, "[]"},
      {"array_pad", {}, "[]"},
      {"array_pad", {list({I(1)})}, "unhandled"},
  });
}

TEST_F(ArrayBuiltins, ArrayPadHonoursTheArrayCap) {
  thread_state().max_array_len = 5;
  const auto at_cap = call("array_pad", {list({}), I(5), I(0)});
  ASSERT_TRUE(at_cap && at_cap->is_array());
  EXPECT_EQ(at_cap->array_value().size(), 5u);
  // Six new entries exceed the cap of 5, and the call is refused as a whole instead of being cut
  // short as range is. The negative size below counts the same way.
  EXPECT_EQ(show(call("array_pad", {list({}), I(6), I(0)})), "unhandled");
  EXPECT_EQ(show(call("array_pad", {list({}), I(-6), I(0)})), "unhandled");
  // The cap bounds the entries added, not the entries kept.
  EXPECT_EQ(call("array_pad", {list({I(1)}), I(6), I(0)})->array_value().size(), 6u);
  // Hostile sizes are refused before anything is made.
  EXPECT_EQ(show(call("array_pad", {list({I(1)}), I(kMax), I(0)})), "unhandled");
  // The magnitude of kMin is 2^63, which int64_t cannot hold, so plain negation would overflow
  // here.
  EXPECT_EQ(show(call("array_pad", {list({I(1)}), I(kMin), I(0)})), "unhandled");
}

TEST_F(ArrayBuiltins, ArrayPopAndSumReadWithoutChanging) {
  const PhpValue a = list({I(1), I(2), I(3)});
  // array_pop takes the last entry in insertion order, whatever its key. array_sum reads strings
  // as integers, so "1.5" and "2.5" add up to 3, and an array counts as 1, which makes the mixed
  // row 1 + 0 + 4 + 1 = 6. A float makes the result a float, yet integers before it have already
  // wrapped, hence the negative float.
  expect_rows({
      {"array_pop", {a}, "3"},
      {"array_pop", {arr({{K("z"), S("last")}, {K(0), list({I(4)})}})}, "[0=>4]"},
      {"array_pop", {list({})}, "null"},
      {"array_pop", {S("abc")}, "null"},
      {"array_pop", {}, "null"},

      {"array_sum", {list({I(1), F(2.5)})}, "float(3.5)"},
      {"array_sum", {list({S("1.5"), S("2.5")})}, "3"},
      {"array_sum", {list({I(kMax), I(1)})}, "-9223372036854775808"},  // wraps
      {"array_sum", {list({I(kMax), I(1), F(0.0)})}, "float(-9223372036854776000)"},
      {"array_sum", {list({B(true), N(), S("4x"), list({I(9)})})}, "6"},
      {"array_sum", {list({})}, "0"},
      {"array_sum", {S("x")}, "0"},
      {"array_sum", {}, "unhandled"},
  });
  // `a` was an argument of the first row, so this shows that popping left the caller's array
  // whole.
  EXPECT_EQ(show(a), "[0=>1, 1=>2, 2=>3]");
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
