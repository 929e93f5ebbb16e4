// The array builtins: key rules, PHP's answers where they agree, caps and
// deep nesting.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "builtin_values.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;  // NOLINT

// Runs the array builtins by name and checks their answers in four ways: against literal text in a
// table, against a real PHP interpreter, under tight caps and entry budgets, and on very deep or
// very large input. Arguments are built with the short helpers L, A, S and I, and answers are
// mostly compared as text, where "unhandled" means that the builtin gave no answer. The caps and
// the budget are set by objects local to the tests that need them.
TEST(ArrayLibrary, KeyRulesAndEdgeCases) {
  // Four entries for the slice and splice rows. In array_slice a negative offset counts from the
  // end (-2 starts at index 2) and one too far back, even the smallest int64, starts at 0. A null
  // length counts as 0. In array_splice a length of -1 takes everything from the offset on, and a
  // negative offset gives an empty list.
  const auto abcd = L({S("a"), S("b"), S("c"), S("d")});
  // String keys show which functions renumber: array_values, array_reverse, array_chunk and
  // array_slice all answer this array with keys from 0.
  const auto xy = A({{S("x"), I(1)}, {S("y"), I(2)}});
  // As a start, big - 1 leaves room for two keys, so array_fill stops after two of the three
  // entries asked for. As a length, it must not overflow when added to an offset.
  const int64_t big = std::numeric_limits<int64_t>::max();
  // array_chunk treats size 0 as 1. array_combine stops at the shorter list, and a later duplicate
  // key wins, so 7 and "7" end as 7=>5. array_merge_recursive appends at the key equal to the
  // current count: with "a" and "b" present, 3 lands under 2. A scalar already there is first
  // wrapped in a list. array_diff and array_intersect match 1 with "1", but array_diff_key keeps
  // the integer key 5 and the string key "5" apart. array_unique takes \xFE and \xFF for one value
  // and keeps the first.
  run_table({
      // keys and values
      {"array_keys", {A({{I(3), S("a")}, {S("5"), S("b")}})}, "[0=>3,1=>\"5\"]"},
      {"array_keys", {A({{I(3), S("a")}}), S("a")}, "[0=>3]"},  // search value ignored
      {"array_keys", {S("x")}, "unhandled"},
      {"array_values", {xy}, "[0=>1,1=>2]"},
      {"array_values", {}, "unhandled"},
      // flip: numeric strings stay string keys, other kinds skipped
      {"array_flip", {L({S("5"), I(7), F(1.5), S("05")})}, "[5=>0,7=>1,\"05\"=>3]"},
      {"array_flip", {L({S("a"), S("b"), S("a")})}, "[\"a\"=>2,\"b\"=>1]"},
      {"array_reverse", {xy}, "[0=>2,1=>1]"},
      // fill
      {"array_fill", {I(-3), I(3), S("x")}, "[-3=>\"x\",-2=>\"x\",-1=>\"x\"]"},
      {"array_fill", {I(0), I(0), S("x")}, "[]"},
      {"array_fill", {I(big - 1), I(3), I(0)}, "[9223372036854775806=>0,9223372036854775807=>0]"},
      {"array_fill", {I(0), I(-1), S("x")}, "unhandled"},
      {"array_fill", {I(0), I(1)}, "unhandled"},
      // chunk
      {"array_chunk", {L({I(1), I(2), I(3), I(4), I(5)}), I(0)},
       "[0=>[0=>1],1=>[0=>2],2=>[0=>3],3=>[0=>4],4=>[0=>5]]"},
      {"array_chunk", {L({I(1), I(2), I(3), I(4), I(5)}), I(2)},
       "[0=>[0=>1,1=>2],1=>[0=>3,1=>4],2=>[0=>5]]"},
      {"array_chunk", {xy, I(5)}, "[0=>[0=>1,1=>2]]"},
      {"array_chunk", {L({})}, "unhandled"},
      // slice
      {"array_slice", {abcd, I(-2)}, "[0=>\"c\",1=>\"d\"]"},
      {"array_slice", {abcd, I(1), I(-1)}, "[0=>\"b\",1=>\"c\"]"},
      {"array_slice", {abcd, I(1), N()}, "[]"},
      {"array_slice", {abcd, I(-9), I(1)}, "[0=>\"a\"]"},
      {"array_slice", {abcd, I(3), I(big)}, "[0=>\"d\"]"},
      {"array_slice", {abcd, I(std::numeric_limits<int64_t>::min())}, "[0=>\"a\",1=>\"b\",2=>\"c\",3=>\"d\"]"},
      {"array_slice", {xy, I(0)}, "[0=>1,1=>2]"},
      // splice
      {"array_splice", {abcd, I(1), I(2)}, "[0=>\"b\",1=>\"c\"]"},
      {"array_splice", {abcd, I(1), I(-1)}, "[0=>\"b\",1=>\"c\",2=>\"d\"]"},
      {"array_splice", {abcd, I(-1), I(1)}, "[]"},
      {"array_splice", {abcd, I(4), I(1)}, "[]"},
      {"array_splice", {abcd, I(2), I(big)}, "[0=>\"c\",1=>\"d\"]"},
      {"array_splice", {abcd, I(1)}, "unhandled"},
      // shift
      {"array_shift", {L({})}, "null"},
      {"array_shift", {S("abc")}, "null"},
      {"array_shift", {}, "null"},
      {"array_shift", {xy}, "1"},
      // search: always loose
      {"array_search", {S("1"), L({I(0), S("01"), I(1)})}, "1"},
      {"array_search", {S("k"), A({{S("a"), S("x")}, {S("b"), S("k")}})}, "\"b\""},
      {"array_search", {S("1"), S("1")}, "false"},
      {"array_search", {S("z"), abcd}, "false"},
      {"array_search", {S("z")}, "unhandled"},
      // column
      {"array_column", {L({A({{S("id"), I(1)}}), S("row"), A({{S("id"), I(2)}}), A({})}), S("id")},
       "[0=>1,1=>2]"},
      {"array_column", {L({L({S("a"), S("b")}), L({S("c")})}), I(1)}, "[0=>\"b\"]"},
      {"array_column", {L({L({S("a"), S("b")})}), F(1.5)}, "[]"},
      {"array_column", {L({A({{S("1"), S("s")}, {I(1), S("i")}})}), I(1)}, "[0=>\"i\"]"},
      {"array_column", {L({L({S("a")})})}, "unhandled"},
      {"array_column", {S("x")}, "[]"},
      {"array_column", {}, "[]"},
      // combine
      {"array_combine", {L({S("a"), S("b"), S("c")}), L({I(1), I(2)})}, "[\"a\"=>1,\"b\"=>2]"},
      {"array_combine", {L({F(1.5), B(true), N(), I(7), S("7")}), L({I(1), I(2), I(3), I(4), I(5)})},
       "[\"1.5\"=>1,1=>2,\"\"=>3,7=>5]"},
      {"array_combine", {L({S("a"), S("a")}), L({I(1), I(2)})}, "[\"a\"=>2]"},
      {"array_combine", {L({}), L({I(1)})}, "[]"},
      {"array_combine", {L({S("a")}), S("x")}, "unhandled"},
      // merge
      {"array_merge", {L({S("x"), S("y")}), S("skip"), A({{S("k"), I(1)}})},
       "[0=>\"x\",1=>\"y\",\"k\"=>1]"},
      {"array_merge", {A({{I(5), S("a")}, {S("k"), I(1)}}), A({{S("k"), I(2)}, {I(9), S("b")}})},
       "[0=>\"a\",\"k\"=>2,1=>\"b\"]"},
      {"array_merge", {}, "[]"},
      // replace
      {"array_replace", {A({{I(1), S("a")}, {S("k"), S("b")}}), S("skip"), A({{S("k"), S("B")}, {I(7), S("c")}})},
       "[1=>\"a\",\"k\"=>\"B\",7=>\"c\"]"},
      {"array_replace", {S("x"), L({I(1)})}, "[]"},
      {"array_replace", {}, "[]"},
      // merge_recursive
      {"array_merge_recursive", {A({{S("k"), I(1)}}), A({{S("k"), I(2)}})}, "[\"k\"=>[0=>1,1=>2]]"},
      {"array_merge_recursive",
       {A({{S("k"), A({{S("a"), I(1)}, {S("b"), I(2)}})}}), A({{S("k"), I(3)}})},
       "[\"k\"=>[\"a\"=>1,\"b\"=>2,2=>3]]"},
      {"array_merge_recursive",
       {A({{S("k"), A({{S("a"), I(1)}, {I(5), S("x")}})}}), A({{S("k"), A({{S("a"), I(2)}, {I(5), S("y")}})}})},
       "[\"k\"=>[\"a\"=>[0=>1,1=>2],0=>\"x\",1=>\"y\"]]"},
      {"array_merge_recursive", {A({{S("k"), L({S("p"), S("q")})}}), A({{S("k"), S("r")}})},
       "[\"k\"=>[0=>\"p\",1=>\"q\",2=>\"r\"]]"},
      {"array_merge_recursive", {A({{S("k"), A({{I(1), S("p")}})}}), A({{S("k"), S("r")}})},
       "[\"k\"=>[1=>\"r\"]]"},  // the key after E's count exists already: replaced
      {"array_merge_recursive", {A({{S("k"), S("e")}}), A({{S("k"), A({{S("z"), I(1)}, {S("w"), I(2)}})}})},
       "[\"k\"=>[0=>\"e\",1=>1,2=>2]]"},
      {"array_merge_recursive", {S("s"), L({S("a")}), I(4)}, "[0=>\"s\",1=>\"a\",2=>4]"},
      {"array_merge_recursive", {}, "[]"},
      // diff, intersect, diff_key, unique
      {"array_diff", {A({{S("x"), I(1)}, {I(4), S("2")}, {I(5), S("3")}}), L({S("1"), I(3)})}, "[4=>\"2\"]"},
      {"array_diff", {L({S("a")}), L({})}, "[0=>\"a\"]"},
      {"array_diff", {L({S("a")}), L({}), L({S("a")})}, "[0=>\"a\"]"},  // only two arrays
      {"array_diff", {L({S("a")})}, "unhandled"},
      {"array_intersect", {A({{S("x"), I(1)}, {I(4), S("2")}}), L({S("1")})}, "[\"x\"=>1]"},
      {"array_intersect", {L({S("a")}), L({})}, "[]"},
      {"array_intersect", {L({S("a")}), S("a")}, "unhandled"},
      {"array_diff_key", {A({{I(5), S("i")}, {S("5"), S("s")}, {S("k"), S("v")}}), A({{I(5), N()}})},
       "[\"5\"=>\"s\",\"k\"=>\"v\"]"},
      {"array_diff_key", {L({})}, "unhandled"},
      {"array_unique", {L({S("\xFE"), S("\xFF"), S("a"), S("a"), I(1), S("1")})}, "[0=>\"\\xFE\",2=>\"a\",4=>1]"},
      {"array_unique", {S("x")}, "unhandled"},
  });
}

TEST(ArrayLibrary, ResultsDoNotChangeTheirArguments) {
  // The key "k" also occurs in the second argument and 9 does not, so a merge done in place would
  // both overwrite and add an entry.
  const auto base = A({{I(0), S("a")}, {S("k"), S("b")}});
  const std::string before = show(base);
  // The same three arguments go to each name, whether or not it uses them all. The answer is
  // dropped, because only the state of base matters.
  for (const char* name : {"array_replace", "array_merge", "array_merge_recursive", "array_reverse",
                           "array_splice", "array_shift", "array_flip", "array_unique"}) {
    (void)call(name, {base, A({{S("k"), S("c")}, {I(9), S("d")}}), I(1)});
    EXPECT_EQ(show(base), before) << name;
  }
}

// PHP gives the same answers where its rules and ours agree: no numeric
// string keys, lists where PHP would keep string keys, no flags, and no
// argument PHP 8 rejects outright.
TEST(ArrayLibrary, AgreeWithPhpWhereTheRulesMeet) {
  // Duplicates and mixed kinds matter here: flip has to skip the float, null and bool, and loose
  // search meets null and true.
  const auto list1 = L({S("a"), S("b"), S("a"), I(3), S("x y"), F(2.5), N(), B(true)});
  const auto list2 = L({S("b"), S("q"), I(3), S("a")});
  const auto words = L({S("p"), S("q"), S("r"), S("p")});
  const auto map1 = A({{S("x"), S("a")}, {S("y"), I(3)}, {I(7), S("z")}, {S("w"), S("a")}});
  const auto map2 = A({{S("y"), S("b")}, {S("v"), S("a")}, {I(2), S("n")}});
  // Under "k" an array meets an array, and under "m" a string meets a list, so both ways of
  // merging a shared key are used.
  const auto nest1 = A({{S("k"), A({{S("p"), I(1)}, {S("r"), I(2)}})}, {S("m"), S("s")}, {I(4), S("t")}});
  const auto nest2 = A({{S("k"), A({{S("p"), I(3)}})}, {S("m"), L({S("u"), S("v")})}});
  std::vector<std::pair<std::string, std::vector<value::PhpValue>>> calls;
  for (const auto& a : {list1, map1, map2, words}) {
    for (const char* one : {"array_keys", "array_values", "array_flip", "array_unique", "array_reverse"}) {
      // The library's array_reverse drops string keys and PHP keeps them, so only lists are
      // compared. Having a key 0 is the test for a list: map1 and map2 have none and are skipped.
      if (std::string(one) == "array_reverse" && !a.array_value().map().get(value::PhpArrayKey(int64_t{0}))) continue;
      calls.push_back({one, {a}});
    }
    // Size 9 is longer than the longest array, list1 with 8 entries, and gives a single chunk.
    // Size 0 is left out because PHP 8 rejects it.
    for (const int64_t size : {1, 2, 3, 9}) calls.push_back({"array_chunk", {a, I(size)}});
    for (const auto& needle : {S("a"), I(3), S("3"), N(), S("zz"), B(false)}) {
      calls.push_back({"array_search", {needle, a}});
    }
    // The inner arrays include the outer ones, so three of the four are also paired with
    // themselves.
    for (const auto& b : {list1, list2, map1, map2}) {
      for (const char* two : {"array_merge", "array_replace", "array_merge_recursive", "array_diff",
                              "array_intersect", "array_diff_key"}) {
        calls.push_back({two, {a, b}});
      }
    }
  }
  // Only lists, since array_slice renumbers string keys here and PHP keeps them. Offsets and
  // lengths of 9 and -9 lie outside both lists, which hold 8 and 4 entries.
  for (const auto& a : {list1, list2}) {
    for (const int64_t off : {-9, -3, -1, 0, 1, 2, 9}) {
      calls.push_back({"array_slice", {a, I(off)}});
      for (const int64_t len : {-9, -2, 0, 1, 3, 9}) calls.push_back({"array_slice", {a, I(off), I(len)}});
    }
  }
  // Merging nest1 a second time appends to lists made by the first merge: "p" grows from 1 to [1,
  // 3] to [1, 3, 1], and "m" ends as s, u, v, s.
  calls.push_back({"array_merge_recursive", {nest1, nest2, nest1}});
  calls.push_back({"array_merge_recursive", {nest2, nest1}});
  // Both combine calls pair four keys with four values, because PHP 8 rejects unequal lengths
  // where the library cuts to the shorter. "p" occurs twice in words and keeps the later value,
  // "a".
  calls.push_back({"array_combine", {words, list2}});
  calls.push_back({"array_combine", {list2, map1}});
  calls.push_back({"array_fill", {I(5), I(3), S("v")}});
  // nest1 has no "x" and "row" is no array, so two of the four rows add nothing to the column.
  calls.push_back({"array_column", {L({map1, A({{S("x"), S("b")}}), nest1, S("row")}), S("x")}});
  calls.push_back({"array_column", {L({list1, list2, words}), I(2)}});
  std::vector<std::string> expressions;
  // The PHP text is made from the same name and arguments as the library call, and index i ties
  // the call, its expression and its answer together.
  for (const auto& [name, args] : calls) expressions.push_back(php_call(name, args));
  const auto php = php_show_all(expressions);
  // Must come before the loop, which dereferences php.
  if (!php) GTEST_SKIP() << "php is not installed";
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(shown(calls[i].first, calls[i].second), (*php)[i]) << expressions[i];
  }
}

TEST(ArrayLibrary, ArrayFillHonoursTheArrayCap) {
  CapsScope caps(1 << 20, 100);
  const auto filled = call("array_fill", {I(0), I(100), S("x")});
  ASSERT_TRUE(filled.has_value());
  EXPECT_EQ(filled->array_value().size(), 100u);
  // The cap is inclusive: 100 entries are filled, and one more makes the call unhandled instead of
  // giving a shortened array.
  EXPECT_EQ(shown("array_fill", {I(0), I(101), S("x")}), "unhandled");
}

TEST(ArrayLibrary, MergesPastTheRunBudgetAreNotHandled) {
  // The array cap does not bind the merges; the run's budget does.
  CapsScope caps(1 << 20, 1);
  test_support::builtin_calls::EntryBudget budget(4);
  const auto three = L({I(1), I(2), I(3)});
  const auto two = A({{S("a"), I(1)}, {S("b"), I(2)}});
  // Refilling before each call gives every row the full budget of four entries; otherwise a row
  // would depend on what the rows before it had spent.
  const auto row = [&](std::string_view fn, std::vector<PhpValue> args) {
    budget.refill();
    return shown(fn, std::move(args));
  };
  EXPECT_EQ(row("array_merge", {three}), "[0=>1,1=>2,2=>3]");
  // Integer keys are renumbered and never collide, so 3 + 3 makes six entries, over the budget of
  // four.
  EXPECT_EQ(row("array_merge", {three, three}), "unhandled");
  EXPECT_EQ(row("array_merge", {two, two, two}), "[\"a\"=>1,\"b\"=>2]");  // replaced, not grown
  // One new key brings the result to exactly four entries, which still fits; the next row adds a
  // fifth and fails.
  EXPECT_EQ(row("array_replace", {three, A({{I(3), I(4)}})}), "[0=>1,1=>2,2=>3,3=>4]");
  EXPECT_EQ(row("array_replace", {three, A({{I(3), I(4)}, {I(4), I(5)}})}), "unhandled");
  EXPECT_EQ(row("array_merge_recursive", {three, L({I(4), I(5)})}), "unhandled");
  // A nested merge that passes the budget fails the whole call.
  const auto k3 = A({{S("k"), three}});
  EXPECT_EQ(row("array_merge_recursive", {k3, A({{S("k"), L({I(9)})}})}),
            "[\"k\"=>[0=>1,1=>2,2=>3,3=>9]]");
  // The list under "k" would grow from three entries to five. With one new value, as in the row
  // above, it stops at four and passes.
  EXPECT_EQ(row("array_merge_recursive", {k3, A({{S("k"), L({I(8), I(9)})}})}), "unhandled");
}

// Two arrays nested this deep under the same key merge level by level; the
// merge moves to fresh stack segments instead of overflowing the stack.
TEST(ArrayLibrary, MergeRecursiveOfDeepNestingStaysOnTheStackGuard) {
  constexpr int kDepth = 20'000;
  value::PhpValue a = S("x");
  value::PhpValue b = S("y");
  // Builds from the inside out, so "x" and "y" end up innermost, under 20,000 levels of "k".
  for (int i = 0; i < kDepth; ++i) {
    a = A({{S("k"), a}});
    b = A({{S("k"), b}});
  }
  const auto merged = call("array_merge_recursive", {a, b});
  ASSERT_TRUE(merged.has_value());
  const value::PhpValue* at = &*merged;
  int depth = 0;
  // The innermost value is itself an array, the list of both strings, so the lack of a "k" key is
  // what ends the walk. Going down by pointer in a loop keeps the check from adding recursion of
  // its own.
  while (at->is_array() && at->array_value().map().contains(value::PhpArrayKey::from_bytes("k"))) {
    at = at->array_value().map().get(value::PhpArrayKey::from_bytes("k"));
    ++depth;
  }
  // Proves that no level was lost or flattened: only the innermost pair is combined into a list.
  EXPECT_EQ(depth, kDepth);
  EXPECT_EQ(show(*at), "[0=>\"x\",1=>\"y\"]");
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;  // NOLINT

// 100,000 copies of one 10 MB string: each distinct storage is read once,
// so these calls take milliseconds, not a terabyte of hashing.
TEST(ArrayLibrary, CopiesOfOneLargeStringAreReadOnce) {
  const auto big = S(std::string(10 << 20, 'x'));
  value::ArrayMap copies;
  // Each entry is a copy of the same value and shares its bytes, so the table itself stays small.
  for (int64_t i = 0; i < 100'000; ++i) copies.insert(value::PhpArrayKey(i), big);
  const auto table = value::PhpValue::from_array(value::PhpArray::from(std::move(copies)));
  const auto other = L({S("y"), big});
  // Started after the table is built, so that only the four calls are timed.
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(call("array_unique", {table})->array_value().size(), 1u);
  EXPECT_EQ(call("array_diff", {table, other})->array_value().size(), 0u);
  // Intersecting keeps every matching entry of the first array under its own key; equal values are
  // not folded into one.
  EXPECT_EQ(call("array_intersect", {table, table})->array_value().size(), 100'000u);
  // Only "y" is left, since the large string is found in the table.
  EXPECT_EQ(call("array_diff", {other, table})->array_value().size(), 1u);
  // The limit leaves a slow machine plenty of room, yet hashing every copy separately would far
  // exceed it.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
