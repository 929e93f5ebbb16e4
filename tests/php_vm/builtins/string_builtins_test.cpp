// Search, slicing and replacement builtins, reached through the dispatcher.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "allocator_runtime/allocator_runtime.hpp"
#include "builtin_render.hpp"
#include "php_vm/builtins/builtins.hpp"
#include "php_vm/builtins/strings/scan.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;  // NOLINT

struct Case {
  std::string_view name;
  std::vector<PhpValue> args;
  std::string expected;
};

void check(const std::vector<Case>& cases) {
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(direct(c.name, c.args), c.expected) << "case " << i << ": " << c.name;
  }
}

std::string q(std::string_view bytes) { return "\"" + std::string(bytes) + "\""; }

class Caps : public ::testing::Test {
 protected:
  void TearDown() override {
    set_vm_deadline(VmDeadline::none());
    thread_state().max_string_len = BuiltinThreadState::kDefaultMaxStringLen;
    thread_state().max_array_len = BuiltinThreadState::kDefaultMaxArrayLen;
    thread_state().run_memory_limit = UINT64_MAX;
    thread_state().run_bytes_charged = 0;
  }
};

TEST(StringSearch, StrlenAndTheStrposFamily) {
  check({
      {"strlen", {S(std::string("a\0b", 3))}, "3"},
      {"strlen", {I(-12)}, "3"},
      {"strlen", {N()}, "0"},
      {"strlen", {}, "not handled"},
      {"strpos", {S("abcabc"), S("c"), I(3)}, "5"},
      {"strpos", {S("abc"), S("c"), I(-1)}, "false"},  // no counting from the end
      {"strpos", {S("abc"), S(""), I(0)}, "false"},
      {"strpos", {S("abc"), S("a"), I(3)}, "false"},
      {"strpos", {S("abc"), S("a"), I(4)}, "false"},
      {"strpos", {S("abc"), S("c"), I(2)}, "2"},
      {"strpos", {S("abc"), S("abcd")}, "false"},
      {"strpos", {S("a1b"), I(1)}, "1"},  // an integer needle is its digits
      {"mb_strpos", {S("x\xC3\xA9y"), S("y")}, "3"},  // bytes, not characters
      {"stripos", {S("xABc"), S("bC")}, "2"},
      {"stripos", {S("\xC4"), S("\xE4")}, "false"},
      {"stripos", {S("aXbx"), S("X"), I(2)}, "3"},
      {"strrpos", {S("abcabc"), S("b"), I(5)}, "4"},  // the third argument has no effect
      {"strrpos", {S("abcabc"), S("b"), I(-1)}, "4"},
      {"strrpos", {S("abc"), S("")}, "false"},
      {"strrpos", {S("ab"), S("abc")}, "false"},
      {"strrpos", {S("aaa"), S("aa")}, "1"},
      {"strripos", {S("ABCabc"), S("bC")}, "4"},
      {"strripos", {S("abc"), S("x")}, "false"},
      {"strpos", {S("a")}, "not handled"},
      {"stripos", {S("a")}, "not handled"},
      {"strrpos", {S("a")}, "not handled"},
      {"strripos", {S("a")}, "not handled"},
  });
}

TEST(StringSearch, Substr) {
  check({
      {"substr", {S("abcdef"), I(-2)}, q("ef")},
      {"substr", {S("abcdef"), I(10)}, q("")},
      {"substr", {S("abcdef"), I(1), I(-10)}, q("")},
      {"substr", {S("abcdef"), I(2), N()}, q("")},
      {"substr", {S("abcdef"), I(-100), I(2)}, q("ab")},
      {"substr", {S("abcdef"), I(1), I(3)}, q("bcd")},
      {"substr", {S("abcdef"), I(1), I(-2)}, q("bcd")},
      {"substr", {S("abcdef"), I(4), I(-3)}, q("")},  // end before start
      {"substr", {S("abcdef"), I(6)}, q("")},
      {"substr", {S("abcdef"), I(0), I(INT64_MAX)}, q("abcdef")},
      {"substr", {S("abcdef"), I(3), I(INT64_MAX)}, q("def")},
      {"substr", {S("abcdef"), I(INT64_MIN)}, q("abcdef")},
      {"substr", {S("abcdef"), I(-3), I(INT64_MIN)}, q("")},
      {"substr", {S("abcdef"), S("2"), S("2abc")}, q("cd")},  // leading integers
      {"mb_substr", {S("\xC3\xA9t\xC3\xA9"), I(1), I(2)}, q("\xA9t")},  // bytes
      {"substr", {S("abc")}, "not handled"},
  });
}

TEST(StringSearch, Explode) {
  check({
      {"explode", {S(","), S("a,b,c"), I(2)}, "[0=>\"a\", 1=>\"b,c\"]"},
      {"explode", {S(","), S("a,b,c"), I(0)}, "[0=>\"a\", 1=>\"b\", 2=>\"c\"]"},
      {"explode", {S(","), S("a,b,c"), I(-1)}, "[0=>\"a\", 1=>\"b\"]"},
      {"explode", {S(","), S("a,b,c"), I(-3)}, "[]"},
      {"explode", {S(","), S("a,b,c"), I(-5)}, "[]"},
      {"explode", {S(","), S("a,b,c"), I(INT64_MIN)}, "[]"},
      {"explode", {S(","), S("a,b,c"), I(3)}, "[0=>\"a\", 1=>\"b\", 2=>\"c\"]"},
      {"explode", {S(","), S("a,b,c"), I(1)}, "[0=>\"a,b,c\"]"},
      {"explode", {S(","), S("")}, "[0=>\"\"]"},
      {"explode", {S(",,"), S("a,,,b")}, "[0=>\"a\", 1=>\",b\"]"},
      {"explode", {S("ab"), S("xabyabz"), I(-1)}, "[0=>\"x\", 1=>\"y\"]"},
      {"explode", {S("ab"), S("xabyabz"), I(2)}, "[0=>\"x\", 1=>\"yabz\"]"},
      {"explode", {S(","), S("a,b,"), I(-1)}, "[0=>\"a\", 1=>\"b\"]"},
      {"explode", {S(","), S(",a,")}, "[0=>\"\", 1=>\"a\", 2=>\"\"]"},
      {"explode", {I(1), I(21314)}, "[0=>\"2\", 1=>\"3\", 2=>\"4\"]"},
      {"explode", {S(""), S("abc")}, "not handled"},
      {"explode", {S(",")}, "not handled"},
  });
}

TEST(StringSearch, Strtr) {
  check({
      {"strtr", {S("hi all"), M({{S("h"), S("H")}, {S("hi"), S("hello")}})}, q("hello all")},
      {"strtr", {S("aaa"), M({{S("a"), S("b")}, {S(""), S("x")}})}, q("bbb")},
      {"strtr", {S("abc"), M({{I(1), S("x")}})}, q("abc")},
      {"strtr", {S("a1"), M({{I(1), S("x")}})}, q("ax")},
      {"strtr", {S("a-1"), M({{I(-1), S("x")}})}, q("ax")},
      {"strtr", {S("abab"), M({{S("ab"), S("ba")}, {S("ba"), S("X")}})}, q("baba")},  // never rescanned
      {"strtr", {S("xyz"), M({{S("xy"), S("1")}, {S("yz"), S("2")}})}, q("1z")},  // equal length: array order
      {"strtr", {S("abc"), A({})}, q("abc")},
      {"strtr", {S(""), M({{S("a"), S("b")}})}, q("")},
      {"strtr", {S("ab"), M({{S("abc"), S("x")}})}, q("ab")},  // must lie wholly inside
      {"strtr", {S("aab"), S("aa"), S("xy")}, q("xxb")},  // first occurrence in from decides
      {"strtr", {S("abc"), S("abc"), S("x")}, q("xbc")},
      {"strtr", {S("abc"), S(""), S("x")}, q("abc")},
      {"strtr", {S("\x01\xFF"), S("\xFF\x01"), S("ab")}, q("ba")},
      {"strtr", {S("abc"), S("x")}, "not handled"},  // two arguments need an array
      {"strtr", {S("abc")}, "not handled"},
  });
}

// The pair scan against a position-by-position reading of the same rule,
// on subjects long enough to cross its internal blocks and deadline stride.
TEST(StringSearch, StrtrPairsAgreeWithAPlainScan) {
  std::mt19937 rng(11);
  for (int round = 0; round < 30; ++round) {
    std::string subject(1000 + rng() % 9000, ' ');
    for (char& c : subject) c = "abcxyz"[rng() % 6];
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int k = 0; k < 1 + round % 6; ++k) {
      std::string key(1 + rng() % 4, ' ');
      for (char& c : key) c = "abcx"[rng() % 4];
      pairs.emplace_back(key, std::string(rng() % 3, '#'));
    }
    value::ArrayMap map;
    for (const auto& [k, v] : pairs) map.insert(value::PhpArrayKey::from_bytes(k), S(v));
    // The plain reading: at each position the longest key that matches
    // (the array's first among equal lengths), else the byte itself.
    std::vector<std::pair<std::string, std::string>> sorted;
    for (const auto item : map) {
      sorted.emplace_back(item.key.string_value().view(), item.value.string_value().view());
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    std::string expected;
    for (size_t i = 0; i < subject.size();) {
      bool hit = false;
      for (const auto& [k, v] : sorted) {
        if (subject.compare(i, k.size(), k) == 0 && i + k.size() <= subject.size()) {
          expected += v;
          i += k.size();
          hit = true;
          break;
        }
      }
      if (!hit) expected += subject[i++];
    }
    const PhpValue array = PhpValue::from_array(value::PhpArray::from(std::move(map)));
    EXPECT_EQ(direct("strtr", {S(subject), array}), "\"" + expected + "\"") << "round " << round;
  }
}

TEST_F(Caps, ExplodeIsBoundedByTheRunBudgetNotTheArrayCap) {
  // The array cap does not bind explode; what is left of the run's byte
  // budget does (64 bytes an entry here: room for four pieces).
  thread_state().max_array_len = 3;
  thread_state().run_bytes_charged = 0;
  thread_state().run_memory_limit = 4 * 64;
  check({
      {"explode", {S(","), S("a,b,c,d")}, "[0=>\"a\", 1=>\"b\", 2=>\"c\", 3=>\"d\"]"},
  });
  thread_state().run_bytes_charged = 0;
  check({
      {"explode", {S(","), S("a,b,c,d,e")}, "not handled"},
      {"explode", {S(","), S("a,b,c,d,e"), I(4)}, "[0=>\"a\", 1=>\"b\", 2=>\"c\", 3=>\"d,e\"]"},
  });
  thread_state().run_bytes_charged = 0;
  check({
      {"explode", {S(","), S("a,b,c,d,e,f"), I(-2)}, "[0=>\"a\", 1=>\"b\", 2=>\"c\", 3=>\"d\"]"},
  });
  // The pieces made are charged: the budget is spent now.
  check({{"explode", {S(","), S("a,b")}, "not handled"}});
}

TEST_F(Caps, GrowingFunctionsCutOrRefuseResultsOverTheStringCap) {
  thread_state().max_string_len = 8;
  check({
      {"implode", {S(","), A({S("abc"), S("defg")})}, q("abc,defg")},
      {"implode", {S(",,"), A({S("abc"), S("defg")})}, q("abc,,def")},  // cut at the cap
      {"join", {A({S("abcd"), S("efghi")})}, q("abcdefgh")},
      {"chunk_split", {S("abcdef"), I(3), S("|")}, q("abc|def|")},
      {"chunk_split", {S("abcdefg"), I(3), S("|")}, "not handled"},
      {"chunk_split", {S("ab"), I(1), S(std::string(1 << 20, '|'))}, "not handled"},
      {"nl2br", {S("\n")}, q("<br />\n")},
      {"nl2br", {S("\n\n")}, q("<br />\n<")},
      {"addslashes", {S("''''")}, q("\\'\\'\\'\\'")},
      {"addslashes", {S("'''''")}, q("\\'\\'\\'\\'")},
      {"mysql_real_escape_string", {S("\n\n\n\n\n")}, q("\\n\\n\\n\\n")},
      {"preg_quote", {S(".....")}, q("\\.\\.\\.\\.")},
      {"htmlspecialchars", {S("&&")}, q("&amp;&am")},
      {"htmlentities", {S("<")}, q("&lt;")},
      {"urlencode", {S("   ")}, q("%20%20%2")},
      {"strtr", {S("aa"), M({{S("a"), S("bbbb")}})}, q("bbbbbbbb")},
      {"strtr", {S("aaa"), M({{S("a"), S("bbbb")}})}, "not handled"},
      {"html_entity_decode", {S("&amp;amp;")}, q("&amp;")},
      {"html_entity_decode", {S("0123456789")}, "not handled"},  // an input already over it
      {"wordwrap", {S("0123456789")}, q("0123456789")},  // hands back its argument
  });
}

TEST_F(Caps, GrowingFunctionsStayWithinTheRunsByteBudget) {
  // 100 bytes of budget, 90 of them charged already: results up to 10 bytes.
  thread_state().run_memory_limit = 100;
  thread_state().run_bytes_charged = 90;
  check({
      {"implode", {S(","), A({S("abcd"), S("efghi")})}, q("abcd,efghi")},
      {"implode", {S(",,"), A({S("abcd"), S("efghi")})}, q("abcd,,efgh")},
      {"chunk_split", {S("abcdefgh"), I(4), S("|")}, q("abcd|efgh|")},
      {"chunk_split", {S("abcdefghi"), I(4), S("|")}, "not handled"},
      {"addslashes", {S("\"\"\"\"\"\"")}, q("\\\"\\\"\\\"\\\"\\\"")},
      {"addslashes", {S("\"\"\"\"\"")}, q("\\\"\\\"\\\"\\\"\\\"")},
      {"htmlspecialchars", {S("<<<")}, q("&lt;&lt;&l")},
      {"strtr", {S("aaaaaa"), M({{S("a"), S("bb")}})}, "not handled"},
      {"stripcslashes", {S("\\x41bcdefghij")}, q("Abcdefghij")},
      {"stripcslashes", {S("abcdefghijk")}, "not handled"},
  });
  EXPECT_EQ(bytes_replace("aaaaa", "a", "bb"), "bbbbbbbbbb");
  EXPECT_EQ(bytes_replace("aaaaaa", "a", "bb"), std::nullopt);
  // A budget charged past its limit leaves no room at all.
  thread_state().run_bytes_charged = 150;
  EXPECT_EQ(result_byte_limit(), 0u);
  EXPECT_EQ(direct("implode", {A({S("x")})}), q(""));
  EXPECT_EQ(direct("implode", {A({})}), q(""));
  // Outside a run the budget is unlimited and the string cap decides.
  thread_state().run_memory_limit = UINT64_MAX;
  thread_state().run_bytes_charged = 0;
  EXPECT_EQ(result_byte_limit(), BuiltinThreadState::kDefaultMaxStringLen);
}

// Two huge joins that must be refused before they are built: a join of
// 10,000 copies of 2 MiB (20 GiB) and a strtr that turns each of 2 MiB of
// a's into 2 MiB. In a child process whose memory budget leaves room for
// little more than the cap, building either would end the child with the
// out-of-memory status instead of the 0 it exits with.
TEST_F(Caps, HugeJoinsAreCutWithinTheMemoryBudget) {
  const PhpValue big = S(std::string(2 << 20, 'a'));
  value::ArrayMap copies;
  for (int64_t i = 0; i < 10'000; ++i) copies.insert(value::PhpArrayKey(i), big);  // shared
  const PhpValue array = PhpValue::from_array(value::PhpArray::from(std::move(copies)));
  const PhpValue pairs = M({{S("a"), big}});
  EXPECT_EXIT(
      {
        using allocator_runtime::ALLOCATOR;
        ALLOCATOR.release_thread_reserve();
        (void)ALLOCATOR.set_limit(ALLOCATOR.allocated() +
                                  3 * BuiltinThreadState::kDefaultMaxStringLen);
        // The join is cut at the string cap; strtr is refused.
        bool ok = false;
        {
          const auto joined = call_direct("implode", std::vector<PhpValue>{S(""), array});
          ok = joined && joined->string_value().size() == BuiltinThreadState::kDefaultMaxStringLen;
        }
        ok = ok && !call_direct("strtr", std::vector<PhpValue>{big, pairs});
        ::_exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  // Through the registry the strtr call ends as false: the safe strtr of
  // the fallback wants three arguments.
  EXPECT_EQ(render(BuiltinRegistry().call("strtr", std::vector<PhpValue>{big, pairs})), "false");
}

TEST_F(Caps, StrtrStopsOnceTheDeadlineHasPassed) {
  set_vm_deadline(VmDeadline{0, 0});
  EXPECT_EQ(direct("strtr", {S("abc"), M({{S("a"), S("b")}})}), "not handled");
  EXPECT_EQ(direct("strtr", {S("abc"), S("a"), S("b")}), q("bbc"));  // bytes: linear, no test
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
