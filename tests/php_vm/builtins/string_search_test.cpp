// The byte-level split, replace and trim helpers.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "php_vm/builtins/state.hpp"
#include "php_vm/builtins/strings/scan.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

// Restores the run state the tests change (deadline, string cap).
class RunState : public ::testing::Test {
 protected:
  void TearDown() override {
    set_vm_deadline(VmDeadline::none());
    thread_state().max_string_len = BuiltinThreadState::kDefaultMaxStringLen;
  }
};

TEST(BytesSplit, PiecesBetweenOccurrences) {
  struct Case {
    std::string_view haystack, separator;
    size_t max_pieces;
    std::vector<std::string_view> expected;
  };
  constexpr size_t kAll = SIZE_MAX;
  const Case cases[] = {
      {"a,b,c", ",", kAll, {"a", "b", "c"}},
      {"abc", ",", kAll, {"abc"}},
      {",a,", ",", kAll, {"", "a", ""}},
      {"", ",", kAll, {""}},
      {"aaaa", "aa", kAll, {"", "", ""}},       // non-overlapping, left to right
      {"aaa", "aa", kAll, {"", "a"}},
      {"a<>b<>", "<>", kAll, {"a", "b", ""}},
      {"a,b,c", ",", 2, {"a", "b,c"}},            // the rest keeps its separators
      {"a,b,c", ",", 1, {"a,b,c"}},
      {"a,b,c", ",", 3, {"a", "b", "c"}},
      {"a,b,c", ",", 0, {"a,b,c"}},               // at least one piece
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bytes_split(c.haystack, c.separator, c.max_pieces), c.expected)
        << c.haystack << " / " << c.separator << " / " << c.max_pieces;
  }
  // Pieces are views into the haystack, not copies.
  const std::string_view haystack = "x;y";
  const auto pieces = bytes_split(haystack, ";");
  EXPECT_EQ(pieces[1].data(), haystack.data() + 2);
}

TEST(BytesCount, CountsAsSplitFinds) {
  for (const auto& [h, s] : std::vector<std::pair<std::string_view, std::string_view>>{
           {"a,b,c", ","}, {"aaaa", "aa"}, {"aaa", "aa"}, {"", ","}, {"abab", "ba"}}) {
    EXPECT_EQ(bytes_count(h, s) + 1, bytes_split(h, s).size()) << h << " / " << s;
  }
}

// One-byte separators are found eight bytes at a time: every byte value
// (high-bit bytes and NUL among them), every position in and across the
// words, and runs of separators, against a split done byte by byte.
TEST(BytesSplit, OneByteSeparatorsMatchAPlainScan) {
  const auto plain_split = [](std::string_view h, char sep, size_t max_pieces) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < h.size() && out.size() + 1 < max_pieces; ++i) {
      if (h[i] != sep) continue;
      out.push_back(h.substr(start, i - start));
      start = i + 1;
    }
    out.push_back(h.substr(start));
    return out;
  };
  std::mt19937 rng(11);
  const char alphabet[] = {'a', ',', '\0', '\x80', '\xff', '\x7f', '\x01', '\xfe'};
  for (int round = 0; round < 3000; ++round) {
    std::string h(rng() % 70, 'x');
    for (char& c : h) c = alphabet[rng() % sizeof alphabet];
    const char sep = alphabet[rng() % sizeof alphabet];
    const size_t max_pieces = rng() % 4 == 0 ? rng() % 6 : SIZE_MAX;
    const std::string_view s(&sep, 1);
    const auto pieces = bytes_split(h, s, max_pieces);
    ASSERT_EQ(pieces, plain_split(h, sep, max_pieces)) << "round " << round;
    ASSERT_EQ(bytes_count(h, s) + 1, plain_split(h, sep, SIZE_MAX).size()) << "round " << round;
  }
}

TEST_F(RunState, BytesReplaceTable) {
  struct Case {
    std::string_view subject, search, replacement;
    std::string expected;
  };
  const Case cases[] = {
      {"aaa", "aa", "b", "ba"},
      {"aaa", "", "b", "aaa"},
      {"ab", "abc", "x", "ab"},                     // search longer than subject
      {"abc", "abc", "", ""},
      {"xaxbx", "x", "yy", "yyayybyy"},
      {std::string_view("a\0b", 3), std::string_view("\0", 1), "-", "a-b"},
      {"hello", "l", "L", "heLLo"},
      {"", "a", "b", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bytes_replace(c.subject, c.search, c.replacement), c.expected) << c.subject;
  }
}

// Naive reference: the same rule, position by position.
std::string naive_replace(std::string_view s, std::string_view search, std::string_view rep) {
  std::string out;
  size_t i = 0;
  while (i + search.size() <= s.size()) {
    if (s.substr(i, search.size()) == search) {
      out.append(rep);
      i += search.size();
    } else {
      out.push_back(s[i++]);
    }
  }
  out.append(s.substr(i));
  return out;
}

TEST_F(RunState, BytesReplaceAgreesWithNaiveScanAcrossTestStrides) {
  // Subjects of several strides with occurrences straddling the 4,096-byte
  // boundaries where the scan tests its deadline.
  std::mt19937 rng(7);
  for (int round = 0; round < 40; ++round) {
    const size_t len = 4096 * (1 + round % 3) + rng() % 200;
    std::string subject(len, 'a');
    for (auto& c : subject) c = "ab"[rng() % 2];
    const std::string search = std::string("ab").substr(0, 1 + round % 2) + (round % 5 == 0 ? "ba" : "");
    const std::string rep = round % 4 == 0 ? "" : "XYZ";
    EXPECT_EQ(bytes_replace(subject, search, rep), naive_replace(subject, search, rep))
        << "round " << round;
  }
}

TEST_F(RunState, BytesReplaceAfterTheDeadlineCopiesTheRestUnreplaced) {
  set_vm_deadline(VmDeadline::after(std::chrono::nanoseconds(0)));
  while (!deadline_passed()) {
  }
  const std::string subject(10000, 'a');
  EXPECT_EQ(bytes_replace(subject, "a", "b"), subject);
  set_vm_deadline(VmDeadline::after(std::chrono::hours(1)));
  EXPECT_EQ(bytes_replace(subject, "a", "b"), std::string(10000, 'b'));
}

TEST_F(RunState, BytesReplaceRefusesResultsOverTheStringCap) {
  thread_state().max_string_len = 10;
  EXPECT_EQ(bytes_replace("aaaaa", "a", "bb"), "bbbbbbbbbb");  // exactly the cap
  EXPECT_EQ(bytes_replace("aaaaaa", "a", "bb"), std::nullopt);
  EXPECT_EQ(bytes_replace("aaaaaaaaaaaa", "aa", "b"), "bbbbbb");  // shrinking is fine
  EXPECT_EQ(bytes_replace("aaaaaaaaaaaa", "", "b"), std::nullopt);  // a copy over the cap
  // A huge blow-up is refused without being built: 2 MiB of a's, each
  // replaced by 2 MiB, would be 4 TiB.
  thread_state().max_string_len = BuiltinThreadState::kDefaultMaxStringLen;
  const std::string big(2 << 20, 'a');
  EXPECT_EQ(bytes_replace(big, "a", big), std::nullopt);
}

TEST(TrimAscii, StripsTheFiveWhiteSpaceBytes) {
  struct Case {
    std::string_view in, expected;
  };
  const Case cases[] = {
      {" \t\n\f\rx y\r\n", "x y"},
      {"\x0B" "7 ", "\x0B" "7"},  // vertical tab is no white space
      {std::string_view("\0a\0", 3), std::string_view("\0a\0", 3)},
      {"   ", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(trim_ascii(c.in), c.expected);
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
