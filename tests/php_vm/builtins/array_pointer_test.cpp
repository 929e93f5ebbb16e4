// The array functions the dispatcher computes itself: key tests and picks,
// counting, filling, product, the value side of array_push, the identity
// array_map, and the internal pointer kept outside the arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "array_fixture.hpp"
#include "php_vm/builtins/state.hpp"
#include "support/builtin_rows.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace array_fixture;

// Calls builtins by name and compares the one-line text of each answer, through expect_rows for
// single calls and through walk for sequences that move an internal pointer. Those pointers live
// in thread_state().array_cursors, keyed by the storage id of an array, so a position lasts from
// one call to the next and is shared by values with the same storage. Setting a deadline empties
// that table, which is why the fixture does it around each test. Within a walk the order of calls
// matters, since each answer depends on the steps before it.
class ArrayDispatch : public ::testing::Test {
 protected:
  // Every test starts a run of its own: an empty pointer table.
  void SetUp() override { set_vm_deadline(VmDeadline::none()); }
  // Also drops the deadline of a test that set a real one, such as the 60 seconds in
  // ANewRunStartsEveryPointerAgain, so it can't reach later tests on this thread.
  void TearDown() override { set_vm_deadline(VmDeadline::none()); }
};

TEST_F(ArrayDispatch, KeyExistsTurnsTheNeedleIntoAKeyWithoutNumericStrings) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const PhpValue one_x = arr({{K(1), S("x")}});
  // Floats lose their fraction toward zero (1.9 becomes 1, -0.5 becomes 0), NaN becomes 0, and
  // 1e19 is held at the largest int64. Null looks for the empty string key. The string "1" stays a
  // string, so it misses the integer key 1. A list as needle is false even though the haystack has
  // both keys it might turn into, 1 and "Array".
  expect_rows({
      {"array_key_exists", {S("1"), one_x}, "false"},
      {"array_key_exists", {F(1.9), one_x}, "true"},
      {"array_key_exists", {F(-0.5), arr({{K(0), I(1)}})}, "true"},
      {"array_key_exists", {F(nan), arr({{K(0), I(1)}})}, "true"},
      {"array_key_exists", {F(1e19), arr({{K(std::numeric_limits<int64_t>::max()), I(1)}})}, "true"},
      {"array_key_exists", {N(), arr({{K(""), I(0)}})}, "true"},
      {"array_key_exists", {B(true), one_x}, "true"},
      {"array_key_exists", {B(false), one_x}, "false"},
      {"array_key_exists", {S("k"), arr({{K("k"), N()}})}, "true"},
      {"array_key_exists", {list({I(1)}), arr({{K(1), I(1)}, {K("Array"), I(2)}})}, "false"},
      {"array_key_exists", {I(1), S("x")}, "false"},
      {"array_key_exists", {I(1)}, "unhandled"},
  });
}

// Result keys stand in order of first appearance. 'a' is seen at positions 0 and 3, and the
// integer 1 meets "1" for a count of 2. "01" has a leading zero, so it keeps a string key of its
// own.
TEST_F(ArrayDispatch, CountValuesCountsUnderTheKeysPhpMakes) {
  // Strings and integers are counted as PHP keys them ("1" and 1 share the
  // integer key 1); bytes stay bytes; other kinds are skipped.
  expect_rows({
      {"array_count_values", {list({S("a"), I(1), S("1"), S("a"), S("\xff"), S("\xfe"), F(1.0), S("01")})},
       "['a'=>2, 1=>2, '\\xff'=>1, '\\xfe'=>1, '01'=>1]"},
  });
  // An empty list is a valid input with an empty answer; a non-array or a missing argument is left
  // unhandled.
  expect_rows({
      {"array_count_values", {list({})}, "[]"},
      {"array_count_values", {S("abc")}, "unhandled"},
      {"array_count_values", {}, "unhandled"},
  });
}

TEST_F(ArrayDispatch, KeyPicksFillsProductsAndCounts) {
  // The keys are deliberately out of numeric order: first and last mean insertion order, so the
  // last key is -2 and not 5.
  const PhpValue mixed = arr({{K(5), S("a")}, {K("x"), S("b")}, {K(-2), S("c")}});
  // array_rand answers the first key, even when two are asked for. A product that is a whole
  // number within int64 comes back as an integer (1.5 * 2 is 3, and -2^63 just fits), while 2^63
  // and 2^62 * 4 stay floats. array_push and array_unshift answer the new count, 2 + 2 = 4. With a
  // null callback and one further argument, array_map hands that argument back, array or not.
  expect_rows({
      {"array_intersect_key",
       {arr({{K("a"), I(1)}, {K(0), I(2)}, {K("b"), I(3)}}), arr({{K("b"), N()}, {K(0), N()}})},
       "[0=>2, 'b'=>3]"},
      {"array_intersect_key", {list({I(1)}), list({}), list({I(9)})}, "[]"},
      {"array_intersect_key", {list({I(1)}), S("x")}, "unhandled"},
      {"array_intersect_key", {list({I(1)})}, "unhandled"},

      {"array_key_first", {mixed}, "5"},
      {"array_key_last", {mixed}, "-2"},
      {"array_key_last", {arr({{K(1), N()}, {K("z"), N()}})}, "'z'"},
      {"array_rand", {mixed, I(2)}, "5"},
      {"array_key_first", {list({})}, "null"},
      {"array_key_last", {S("abc")}, "null"},
      {"array_rand", {}, "null"},

      {"array_fill_keys", {list({I(1), S("a")}), I(0)}, "[1=>0, 'a'=>0]"},
      {"array_fill_keys", {list({S("a"), S("b"), S("a")}), list({I(7)})},
       "['a'=>[0=>7], 'b'=>[0=>7]]"},
      {"array_fill_keys", {list({N(), B(true), F(1.5)})}, "[''=>null, 1=>null, '1.5'=>null]"},
      {"array_fill_keys", {S("ab"), I(1)}, "[]"},
      {"array_fill_keys", {}, "[]"},

      {"array_product", {list({I(2), S("3")})}, "6"},
      {"array_product", {list({F(1.5), I(2)})}, "3"},
      {"array_product", {list({F(0.5)})}, "float(0.5)"},
      {"array_product", {list({})}, "1"},
      {"array_product", {list({I(int64_t{1} << 62), I(4)})}, "float(18446744073709552000)"},
      {"array_product", {list({F(-9223372036854775808.0)})}, "-9223372036854775808"},
      {"array_product", {list({F(9223372036854775808.0)})}, "float(9223372036854776000)"},
      {"array_product", {list({F(1e300), F(1e300)})}, "float(INF)"},
      {"array_product", {S("7")}, "0"},
      {"array_product", {}, "0"},

      {"array_push", {list({I(1), I(2)}), I(3), I(4)}, "4"},
      {"array_unshift", {list({I(1), I(2)}), I(3)}, "3"},
      {"array_push", {list({})}, "0"},
      {"array_push", {S("x"), I(1)}, "null"},
      {"array_unshift", {}, "null"},

      {"array_map", {N(), list({I(1)})}, "[0=>1]"},
      {"array_map", {N(), S("x")}, "'x'"},
      {"array_map", {S("strtoupper"), list({S("a")})}, "unhandled"},
      {"array_map", {N()}, "unhandled"},
  });
}

// The count of 4 is only computed: the two new values are stored nowhere the caller can see.
TEST_F(ArrayDispatch, PushByNameLeavesTheArrayAsItWas) {
  const PhpValue a = list({I(1), I(2)});
  EXPECT_EQ(show(call("array_push", {a, I(3), I(4)})), "4");
  EXPECT_EQ(show(a), "[0=>1, 1=>2]");
}

// Runs the pointer functions one after another on the same values and
// returns their answers in the one-line form.
std::vector<std::string> walk(const std::vector<std::pair<const char*, PhpValue>>& steps) {
  std::vector<std::string> out;
  // Each step holds a copy of the value, but copies share storage, so steps on one array move one
  // pointer.
  for (const auto& [name, v] : steps) out.push_back(show(call(name, {v})));
  return out;
}

using Answers = std::vector<std::string>;

// Three next calls take the position from 0 to 3, one past the last entry, where current is false
// and key is null. prev then steps back to index 2, so running off the end can be undone.
TEST_F(ArrayDispatch, NextMovesPastTheEndAndPrevComesBack) {
  const PhpValue a = list({S("a"), S("b"), S("c")});
  EXPECT_EQ(walk({{"next", a}, {"next", a}, {"next", a}, {"current", a}, {"key", a},
                  {"prev", a}, {"key", a}}),
            (Answers{"'b'", "'c'", "false", "false", "null", "'c'", "2"}));
}

// prev on the first entry answers that entry again, 10, rather than false. pos reads the same
// position as current.
TEST_F(ArrayDispatch, PrevStopsAtTheFirstEntryAndResetForgets) {
  const PhpValue a = arr({{K("x"), I(10)}, {K("y"), I(20)}});
  EXPECT_EQ(walk({{"prev", a}, {"next", a}, {"pos", a}, {"reset", a}, {"prev", a},
                  {"current", a}}),
            (Answers{"10", "20", "20", "10", "10", "10"}));
}

// After end the position is 1 of two entries, so next runs off the array; a second end brings it
// back.
TEST_F(ArrayDispatch, EndPointsAtTheLastKey) {
  const PhpValue a = arr({{K(3), S("p")}, {K("k"), S("q")}});
  EXPECT_EQ(walk({{"end", a}, {"key", a}, {"current", a}, {"next", a}, {"end", a}}),
            (Answers{"'q'", "'k'", "'q'", "false", "'q'"}));
}

// each answers the entry under the pointer and then moves on, so a call that reads the last entry
// leaves current false and key null.
TEST_F(ArrayDispatch, EachAnswersTheFourEntryPairOnceThenFalse) {
  const PhpValue a = arr({{K("k"), S("v")}});
  EXPECT_EQ(walk({{"each", a}, {"each", a}, {"current", a}}),
            (Answers{"[1=>'v', 'value'=>'v', 0=>'k', 'key'=>'k']", "false", "false"}));
  const PhpValue b = list({I(7), I(8)});
  EXPECT_EQ(walk({{"next", b}, {"each", b}, {"key", b}}),
            (Answers{"8", "[1=>8, 'value'=>8, 0=>1, 'key'=>1]", "null"}));
}

// Only key answers null here; the other functions answer false for an empty array, a string or no
// argument.
TEST_F(ArrayDispatch, EmptyArraysAndNonArrays) {
  const PhpValue empty = list({});
  EXPECT_EQ(walk({{"current", empty}, {"key", empty}, {"next", empty}, {"prev", empty},
                  {"reset", empty}, {"end", empty}, {"each", empty}}),
            (Answers{"false", "null", "false", "false", "false", "false", "false"}));
  const PhpValue s = S("abc");
  EXPECT_EQ(walk({{"current", s}, {"pos", s}, {"key", s}, {"next", s}, {"prev", s},
                  {"reset", s}, {"end", s}, {"each", s}}),
            (Answers{"false", "false", "null", "false", "false", "false", "false", "false"}));
  for (const char* name : {"current", "pos", "next", "prev", "reset", "end", "each"}) {
    EXPECT_EQ(show(call(name, {})), "false") << name;
  }
  EXPECT_EQ(show(call("key", {})), "null");
}

TEST_F(ArrayDispatch, CopiesShareAPointerUntilOneIsWrittenTo) {
  PhpValue a = list({S("a"), S("b"), S("c")});
  const PhpValue shared = a;  // same storage, so the same pointer
  EXPECT_EQ(show(call("next", {a})), "'b'");
  EXPECT_EQ(show(call("current", {shared})), "'b'");

  PhpValue copy = a;
  copy.array_mut().as_mut_map().insert(K(3), S("d"));  // gets storage of its own
  // The rest rests on this: a new storage id has no stored position, so the copy starts at 'a'
  // although the original was already on 'b'.
  EXPECT_NE(copy.array_value().storage_id(), a.array_value().storage_id());
  EXPECT_EQ(show(call("current", {copy})), "'a'");
  EXPECT_EQ(show(call("next", {copy})), "'b'");
  EXPECT_EQ(show(call("next", {a})), "'c'");  // the original kept its own place
}

TEST_F(ArrayDispatch, ANewRunStartsEveryPointerAgain) {
  const PhpValue a = list({I(1), I(2)});
  EXPECT_EQ(show(call("end", {a})), "2");
  // The array and its storage id are unchanged, so only the emptied table explains why current is
  // back at 1.
  set_vm_deadline(VmDeadline::after(std::chrono::seconds(60)));
  EXPECT_EQ(show(call("current", {a})), "1");
}

TEST_F(ArrayDispatch, PointersStartedByAnyStepAndDroppedByReset) {
  const PhpValue a = list({I(1), I(2), I(3)});
  const uint64_t id = a.array_value().storage_id();
  EXPECT_EQ(show(call("current", {a})), "1");
  EXPECT_EQ(thread_state().array_cursors.count(id), 0u);  // reading creates nothing
  EXPECT_EQ(show(call("end", {a})), "3");
  // The stored position is a zero-based index: end on three entries stores 2.
  EXPECT_EQ(array_cursor_get(id), 2u);
  EXPECT_EQ(show(call("reset", {a})), "1");
  // reset erases the entry instead of storing 0, since a missing entry already means the first
  // position.
  EXPECT_EQ(thread_state().array_cursors.count(id), 0u);
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
