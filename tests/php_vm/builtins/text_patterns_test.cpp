// The pattern builtins on RE2 and the byte-string builtins: one table of
// their edge cases, PHP's answers where the rules are PHP's, deadlines and
// caps.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "builtin_values.hpp"
#include "php_vm/builtins/library.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;  // NOLINT

class PatternDeadline : public ::testing::Test {
 protected:
  void TearDown() override { set_vm_deadline(VmDeadline::none()); }
};

TEST(TextAndPatternBuiltins, EdgeCases) {
  run_table({
      // preg_match: the match array, 0, or false
      {"preg_match", {S("/(a)(b)?/"), S("a")}, "[0=>\"a\",1=>\"a\",2=>\"\"]"},
      {"preg_match", {S("/(x)|(a)/"), S("a")}, "[0=>\"a\",1=>\"\",2=>\"a\"]"},
      {"preg_match", {S("/x/"), S("abc")}, "0"},
      {"preg_match", {S("/(a)\\1/"), S("aa")}, "[0=>\"aa\",1=>\"a\"]"},  // backreference: PCRE2 runs it
      {"preg_match", {S("/a(?=b)/"), S("ab")}, "[0=>\"a\"]"},            // look-ahead likewise
      {"preg_match", {S("/(?<k>\\d+)/"), S("x42")}, "[0=>\"42\",1=>\"42\"]"},
      {"preg_match", {S("/(/"), S("a")}, "false"},        // neither engine compiles it
      {"preg_match", {S("/a/")}, "false"},
      {"preg_match", {}, "false"},
      {"preg_match", {S("/abc/i"), S("xABC")}, "[0=>\"ABC\"]"},
      {"preg_match", {S("/^b/m"), S("a\nb")}, "0"},         // m has no effect
      {"preg_match", {S("/a.c/"), S("a\nc")}, "[0=>\"a\\x0Ac\"]"},  // dot matches newline
      {"preg_match", {S("abc/i"), S("xabc/iy")}, "[0=>\"abc/i\"]"},   // no delimiter: whole literal
      {"preg_match", {S("abc/i"), S("ABC")}, "0"},
      {"preg_match", {S("(a(b)c)i"), S("xABC")}, "[0=>\"ABC\",1=>\"B\"]"},
      {"preg_match", {S("#a#b#i"), S("A#B")}, "[0=>\"A#B\"]"},
      {"preg_match", {S("/(?P<n>a)/"), S("a")}, "[0=>\"a\",1=>\"a\"]"},  // no string keys
      {"preg_match", {S("/./"), S("\xFF")}, "[0=>\"\\xFF\"]"},                // bytes stay bytes
      {"preg_match", {S("/\\x{e9}/"), S("\xC3\xA9")}, "0"},                     // one byte, 0xE9
      {"preg_match", {S("/\\x{e9}/"), S("a\xE9")}, "[0=>\"\\xE9\"]"},
      {"preg_match", {S("/\\x{e9}/u"), S("\xC3\xA9")}, "[0=>\"\\xC3\\xA9\"]"},  // u: UTF-8 text
      {"preg_match", {S("/^.$/u"), S("\xC3\xA9")}, "[0=>\"\\xC3\\xA9\"]"},
      {"preg_match", {S("/a/"), S("bab"), N()}, "[0=>\"a\"]"},  // a third argument is ignored
      // preg_split: pieces, limits, empty matches
      {"preg_split", {S("/,/"), S("a,b,,c")}, "[0=>\"a\",1=>\"b\",2=>\"\",3=>\"c\"]"},
      {"preg_split", {S("/,/"), S("a,b,,c"), I(2)}, "[0=>\"a\",1=>\"b\",2=>\"c\"]"},
      {"preg_split", {S("/,/"), S("a,b,,c"), I(1)}, "[0=>\"a\",1=>\"bc\"]"},
      {"preg_split", {S("/,/"), S("a,b,,c"), I(0)}, "[0=>\"a\",1=>\"b\",2=>\"\",3=>\"c\"]"},
      {"preg_split", {S("/,/"), S("a,b,,c"), I(-1)}, "[0=>\"a\",1=>\"b\",2=>\"\",3=>\"c\"]"},
      {"preg_split", {S("/,/"), S("a,b,,c"), I(4)}, "[0=>\"a\",1=>\"b\",2=>\"\",3=>\"c\"]"},
      {"preg_split", {S("/,/"), S("a,b,"), I(2)}, "[0=>\"a\",1=>\"b\",2=>\"\"]"},  // an empty rest
      {"preg_split", {S("/,/"), S(",a,")}, "[0=>\"\",1=>\"a\",2=>\"\"]"},
      {"preg_split", {S("/x*/"), S("ab")}, "[0=>\"\",1=>\"a\",2=>\"b\",3=>\"\"]"},
      {"preg_split", {S("/a*/"), S("baaab")}, "[0=>\"\",1=>\"b\",2=>\"b\",3=>\"\"]"},
      {"preg_split", {S("/,/"), S("a,b"), S("1"), I(2)}, "[0=>\"a\",1=>\"b\"]"},
      {"preg_split", {S("/(/"), S("a")}, "false"},
      {"preg_split", {S("/,/")}, "false"},
      // ereg_replace and eregi_replace
      {"eregi_replace", {S("A"), S("x"), S("aAa")}, "\"xxx\""},
      {"ereg_replace", {S("A"), S("x"), S("aAa")}, "\"axa\""},
      {"ereg_replace", {S("(b)"), S("[$1]"), S("abc")}, "\"a[b]c\""},
      {"ereg_replace", {S("(b)"), S("[\\1]"), S("abc")}, "\"a[\\x5C1]c\""},
      {"ereg_replace", {S("(b)"), S("$1x"), S("abc")}, "\"ac\""},
      {"ereg_replace", {S("(b)"), S("${1}x"), S("abc")}, "\"abxc\""},
      {"ereg_replace", {S("(?P<n>b)"), S("<$n|${n}|$0|$9>"), S("abc")}, "\"a<b|b|b|>c\""},
      {"ereg_replace", {S("b"), S("$$ $ ${"), S("abc")}, "\"a$ $ ${c\""},
      {"ereg_replace", {S("a.c"), S("x"), S("a\nc abc")}, "\"a\\x0Ac x\""},  // dot stops at newline
      {"ereg_replace", {S("q"), S("x"), S("a\xFF" "b")}, "\"a\\xFFb\""},
      {"ereg_replace", {S("[\x80-\xff]"), S("."), S("a\xC3\xA9" "b")}, "\"a..b\""},
      {"ereg_replace", {S("x*"), S("-"), S("ab")}, "\"-a-b-\""},
      {"ereg_replace", {S("("), S("x"), S("a")}, "false"},
      {"ereg_replace", {S("a"), S("x")}, "false"},
      // str_rot13, str_split, str_getcsv, str_repeat
      {"str_rot13", {S("Hello, World! \xE9")}, "\"Uryyb, Jbeyq! \\xE9\""},
      {"str_rot13", {}, "unhandled"},
      {"str_split", {S("abcde"), I(2)}, "[0=>\"ab\",1=>\"cd\",2=>\"e\"]"},
      {"str_split", {S("abc")}, "[0=>\"a\",1=>\"b\",2=>\"c\"]"},
      {"str_split", {S("abcde"), I(0)}, "unhandled"},
      {"str_split", {S("abcde"), I(-1)}, "[0=>\"abcde\"]"},
      {"str_split", {S(""), I(3)}, "[0=>\"\"]"},
      {"str_split", {}, "unhandled"},
      {"str_getcsv", {S("a,\"b,c\",d")}, "[0=>\"a\",1=>\"b,c\",2=>\"d\"]"},
      {"str_getcsv", {S("a\"b,c\"d")}, "[0=>\"ab,cd\"]"},
      {"str_getcsv", {S("\"x\"\"y\"")}, "[0=>\"x\\x22y\"]"},
      {"str_getcsv", {S("a,")}, "[0=>\"a\",1=>\"\"]"},
      {"str_getcsv", {S("")}, "[0=>\"\"]"},
      {"str_getcsv", {S("a;b,c"), S(";;")}, "[0=>\"a\",1=>\"b,c\"]"},
      {"str_getcsv", {S("a,b"), S("")}, "[0=>\"a\",1=>\"b\"]"},
      {"str_getcsv", {S("\"ab\nc,d")}, "[0=>\"ab\\x0Ac,d\"]"},  // an open quote runs to the end
      {"str_getcsv", {S("a\nb,c")}, "[0=>\"a\\x0Ab\",1=>\"c\"]"},
      {"str_repeat", {S("ab"), I(3)}, "\"ababab\""},
      {"str_repeat", {S("ab"), I(-1)}, "\"\""},
      {"str_repeat", {S("ab"), I(0x4000000000000001LL)}, "\"\""},  // the product overflows
      {"str_repeat", {S(""), I(1000000000000LL)}, "\"\""},
      {"str_repeat", {S("ab")}, "unhandled"},
      // strip_tags, addcslashes
      {"strip_tags", {S("a<b>c</b>d")}, "\"acd\""},
      {"strip_tags", {S("1 < 2")}, "\"1 < 2\""},
      {"strip_tags", {S("x<!-- y -->z")}, "\"x<!-- y -->z\""},
      {"strip_tags", {S("a<b title=\">\">c")}, "\"a\\x22>c\""},
      {"strip_tags", {S("a<br")}, "\"a\""},
      {"strip_tags", {S("a<")}, "\"a<\""},
      {"strip_tags", {S("<?php x ?>y</p"), S("<p>")}, "\"y\""},
      {"strip_tags", {}, "unhandled"},
      {"addcslashes", {S("foo[bar]"), S("A..Z")}, "\"foo[bar]\""},
      {"addcslashes", {S("foo[bar]"), S("a..z")}, "\"\\x5Cf\\x5Co\\x5Co[\\x5Cb\\x5Ca\\x5Cr]\""},
      {"addcslashes", {S("zap"), S("z..a")}, "\"\\x5Cz\\x5Ca\\x5Cp\""},
      {"addcslashes", {S(std::string("\x01\n\0\x7F\xE9.", 6)), S(std::string("\x01\n\0\x7F\xE9", 5))},
       "\"\\x5C001\\x5Cn\\x5C000\\x5C177\\x5C\\xE9.\""},
      {"addcslashes", {S("a.b"), S("a..")}, "\"\\x5Ca\\x5C.b\""},  // dots outside a range are literal
      {"addcslashes", {S("abc")}, "unhandled"},
      // str_replace, str_ireplace, substr_count
      {"str_replace", {L({S("a"), S("b")}), L({S("b"), S("c")}), S("ab")}, "\"cc\""},
      {"str_replace", {L({S("a"), S("b")}), L({S("x")}), S("ab")}, "\"x\""},
      {"str_replace", {L({S("a"), S(""), S("b")}), S("z"), S("abc")}, "\"zzc\""},
      {"str_replace", {S(""), S("z"), S("abc")}, "\"abc\""},
      {"str_replace", {S("r"), S("R"), L({S("x")})}, "\"ARRay\""},  // the subject's string form
      {"str_replace", {S("1"), L({}), S("a1")}, "\"aArray\""},
      {"str_replace", {S("a"), S("b")}, "false"},
      {"str_ireplace", {S("WORLD"), S("there"), S("Hello world")}, "\"Hello there\""},
      {"str_ireplace", {S("A"), S("x"), S("aAa")}, "\"xxx\""},
      {"str_ireplace", {S(""), S("x"), S("abc")}, "\"abc\""},
      {"str_ireplace", {S("abcd"), S("x"), S("ab")}, "\"ab\""},
      {"str_ireplace", {S("\xC9"), S("x"), S("\xE9\xC9")}, "\"\\xE9x\""},  // ASCII case only
      {"str_ireplace", {S("a"), S("b")}, "unhandled"},
      {"substr_count", {S("aaaa"), S("aa")}, "2"},
      {"substr_count", {S("abab"), S("ab"), I(1)}, "2"},  // offset ignored
      {"substr_count", {S("aaaa"), S("")}, "unhandled"},
      {"substr_count", {S("aaaa")}, "unhandled"},
  });
}

TEST(TextAndPatternBuiltins, StrtrPairsTakeKeyTextsAndValueStrings) {
  const auto replacements = A({{S("a"), S("b")}, {I(5), I(7)}, {I(-3), N()}, {S(""), S("z")},
                                {S("k"), L({})}});
  const StrtrPairs pairs = strtr_pairs(replacements.array_value());
  const StrtrPairs expected = {{"a", "b"}, {"5", "7"}, {"-3", ""}, {"k", "Array"}};
  EXPECT_EQ(pairs, expected);
}

// PHP gives the same answers for these functions on plain strings.
TEST(TextAndPatternBuiltins, AgreeWithPhpOnByteStrings) {
  const std::vector<std::string> texts = {"", "a", "Hello, World!", "aAaA bB", "x\xE9\xFF\x01\n\t\\\"y",
                                           "abcabcab", std::string("\0\x7F" "Az", 4)};
  std::vector<std::pair<std::string, std::vector<value::PhpValue>>> calls;
  for (const auto& t : texts) {
    calls.push_back({"str_rot13", {S(t)}});
    // PHP 8.2 splits the empty string into no pieces at all.
    if (!t.empty()) {
      for (const int64_t n : {1, 2, 3, 50}) calls.push_back({"str_split", {S(t), I(n)}});
    }
    for (const int64_t n : {0, 1, 3}) calls.push_back({"str_repeat", {S(t), I(n)}});
    // (PHP refuses backward ranges and writes bytes from 128 on in octal.)
    for (const char* list : {"a..z", "A..Z", "\x01..\x1f", "\\\"", "a.", "\x7F"}) {
      calls.push_back({"addcslashes", {S(t), S(list)}});
    }
    for (const char* needle : {"a", "A", "ab", "\xE9", "bB"}) {
      if (!t.empty()) calls.push_back({"substr_count", {S(t), S(needle)}});
      calls.push_back({"str_ireplace", {S(needle), S("<>"), S(t)}});
      calls.push_back({"str_replace", {S(needle), S("[$0]"), S(t)}});
    }
    calls.push_back({"str_replace", {L({S("a"), S("b"), S("c")}), L({S("b"), S("c")}), S(t)}});
    calls.push_back({"str_replace", {L({S("a"), S("l")}), S("L"), S(t)}});
  }
  std::vector<std::string> expressions;
  for (const auto& [name, args] : calls) expressions.push_back(php_call(name, args));
  const auto php = php_show_all(expressions);
  if (!php) GTEST_SKIP() << "php is not installed";
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(shown(calls[i].first, calls[i].second), (*php)[i]) << expressions[i];
  }
}

TEST_F(PatternDeadline, APassedDeadlineStopsThePatternsAndTheScans) {
  set_vm_deadline(VmDeadline{0, 0});
  ASSERT_TRUE(deadline_passed());
  run_table({
      {"preg_match", {S("/a/"), S("a")}, "unhandled"},
      {"preg_match", {S("/a/")}, "false"},  // the count is checked first
      {"preg_split", {S("/a/"), S("a")}, "unhandled"},
      {"ereg_replace", {S("a"), S("b"), S("a")}, "unhandled"},
      {"eregi_replace", {S("a"), S("b"), S("a")}, "unhandled"},
      {"ereg_replace", {S("a"), S("b")}, "false"},
      {"strip_tags", {S("<b>x</b>")}, "unhandled"},
      {"str_ireplace", {S("a"), S("b"), S("aaa")}, "unhandled"},
      {"str_ireplace", {S("aaaa"), S("b"), S("aaa")}, "\"aaa\""},  // no window, no test
      {"str_replace", {S("a"), S("b"), S("aaa")}, "\"aaa\""},       // the rest copied unreplaced
      {"substr_count", {S("aaa"), S("a")}, "3"},
  });
  // A scan that starts before the deadline is cut at a multiple of 4,096.
  set_vm_deadline(VmDeadline::after(std::chrono::hours(1)));
  const std::string long_subject(5000, 'a');
  EXPECT_EQ(call("str_ireplace", {S("A"), S("b"), S(long_subject)})->string_value().view(),
            std::string(5000, 'b'));
}

// Walking the matches of "a*b|a" over a run of a's reads the rest of the
// run at every match: the square of its length. The walk stops at the
// deadline instead of running for minutes past it.
TEST_F(PatternDeadline, AWalkOfQuadraticCostStopsAtTheDeadline) {
  const auto run = S(std::string(400'000, 'a'));
  for (const char* name : {"preg_split", "ereg_replace"}) {
    const auto started = std::chrono::steady_clock::now();
    set_vm_deadline(VmDeadline::after(std::chrono::milliseconds(100)));
    const auto answer = std::string(name) == "preg_split" ? call(name, {S("/a*b|a/"), run})
                                                          : call(name, {S("a*b|a"), S("x"), run});
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_FALSE(answer.has_value()) << name;
    EXPECT_LT(took, std::chrono::seconds(5)) << name;
  }
  // A walk that ends in time is answered as usual.
  set_vm_deadline(VmDeadline::after(std::chrono::hours(1)));
  EXPECT_EQ(shown("ereg_replace", {S("a*b|a"), S("x"), S("aab")}), "\"x\"");
}

TEST_F(PatternDeadline, ManyReplacementPairsStopCopyingAtTheDeadline) {
  // The first pair's work stands; the other 99,999 passes would each copy
  // 4 MiB, long past the deadline, and are skipped.
  const auto subject = S("b" + std::string(4 << 20, 'a'));
  value::ArrayMap searches;
  searches.insert(value::PhpArrayKey(int64_t{0}), S("b"));
  for (int64_t i = 1; i < 100'000; ++i) searches.insert(value::PhpArrayKey(i), S("zz"));
  const auto pairs = value::PhpValue::from_array(value::PhpArray::from(std::move(searches)));
  const auto started = std::chrono::steady_clock::now();
  set_vm_deadline(VmDeadline::after(std::chrono::milliseconds(300)));
  const auto partly = call("str_replace", {pairs, S("c"), subject});
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  ASSERT_TRUE(partly.has_value());
  EXPECT_EQ(partly->string_value().view().substr(0, 2), "ca");
}

TEST(TextAndPatternBuiltins, ReplacementsPastTheStringCapAreNotHandled) {
  CapsScope caps(2 << 20, 100'000);
  const auto subject = S(std::string(1 << 20, 'a'));
  const auto two_mib = S(std::string(2 << 20, 'a'));
  const auto kib = S(std::string(1024, 'b'));
  const auto kib_list = L({kib});
  {
    // The results would be 1 GiB; each call stops at the 2 MiB cap.
    BudgetHeadroom budget(6 << 20);
    EXPECT_EQ(shown("str_replace", {S("a"), kib, subject}), "unhandled");
    EXPECT_EQ(shown("str_replace", {L({S("a")}), kib_list, subject}), "unhandled");
    EXPECT_EQ(shown("str_ireplace", {S("A"), kib, subject}), "unhandled");
    EXPECT_EQ(shown("ereg_replace", {S("a"), kib, subject}), "unhandled");
    EXPECT_EQ(shown("ereg_replace", {S("(a)"), S("$1$1$1"), subject}), "unhandled");
    EXPECT_EQ(shown("addcslashes", {two_mib, S("a")}), "unhandled");
  }
  // Right at the cap they are handled.
  const auto doubled = call("str_ireplace", {S("a"), S("aa"), subject});
  ASSERT_TRUE(doubled.has_value());
  EXPECT_EQ(doubled->string_value().size(), 2u << 20);
}

TEST(TextAndPatternBuiltins, SplitsPastTheBudgetAreNotHandled) {
  const auto ten_mib = S(std::string(10 << 20, 'x'));
  const auto commas = S(std::string(2 << 20, ','));
  {
    // Ten million pieces would take hundreds of MiB, also outside a run.
    BudgetHeadroom budget(4 << 20);
    EXPECT_EQ(shown("str_split", {ten_mib}), "unhandled");
    EXPECT_EQ(shown("preg_split", {S("//"), ten_mib}), "unhandled");
    // Two million empty fields.
    EXPECT_EQ(shown("str_getcsv", {commas}), "unhandled");
  }
  // The array cap does not bind them; the run's budget does.
  CapsScope caps(10 << 20, 1);
  test_support::builtin_calls::EntryBudget budget(4);
  const auto row = [&](std::string_view fn, std::vector<PhpValue> args) {
    budget.refill();
    return shown(fn, std::move(args));
  };
  EXPECT_EQ(row("str_split", {S("abcd")}), "[0=>\"a\",1=>\"b\",2=>\"c\",3=>\"d\"]");
  EXPECT_EQ(row("str_split", {S("abcde")}), "unhandled");
  EXPECT_EQ(row("preg_split", {S("/,/"), S("a,b,c,d")}), "[0=>\"a\",1=>\"b\",2=>\"c\",3=>\"d\"]");
  EXPECT_EQ(row("preg_split", {S("/,/"), S("a,b,c,d,e")}), "unhandled");
  EXPECT_EQ(row("str_getcsv", {S("a,b,\"c,d\"")}), "[0=>\"a\",1=>\"b\",2=>\"c,d\"]");
  EXPECT_EQ(row("str_getcsv", {S("a,b,c,d,e")}), "unhandled");
  EXPECT_EQ(row("preg_split", {S("/,/"), S("a,b,c,d,e"), I(3)}), "[0=>\"a\",1=>\"b\",2=>\"c\",3=>\"de\"]");
}

TEST(TextAndPatternBuiltins, StrRepeatKeepsItsOwnRuleAtTheCap) {
  CapsScope caps(10, 100'000);
  EXPECT_EQ(shown("str_repeat", {S("ab"), I(5)}), "\"ababababab\"");
  EXPECT_EQ(shown("str_repeat", {S("ab"), I(6)}), "\"\"");
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
