#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "scanner/normalize/normalize.hpp"

namespace tarnwick::scanner::normalize {
namespace {

struct Case {
  std::string input;
  std::string expected;
};

// Byte-by-byte forms of the whitespace rules, written straight from their
// description, to check the in-place passes against on random text.
bool ws(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool in(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }
constexpr std::string_view kAfter = "#%&(,.;<=>?^_{}";
constexpr std::string_view kBefore = "!#$%&(),.;<=>?^_{}";

std::string reference_runs(std::string_view s, bool html) {
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '@') { ++i; continue; }
    if (!ws(s[i])) { out.push_back(s[i++]); continue; }
    std::size_t j = i;
    while (j < s.size() && ws(s[j])) ++j;
    while (j < s.size() && s[j] == '@') ++j;
    bool drop = (j < s.size() && in(kBefore, s[j])) || (!out.empty() && in(kAfter, out.back()));
    if (html) {
      drop = drop || i == 0 || (!out.empty() && out.back() == '>') || (j < s.size() && s[j] == '<');
    }
    if (!drop) out.push_back(' ');
    i = j;
  }
  return out;
}

std::string reference_php_bytes(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '@') continue;
    if (s[i] != ' ') { out.push_back(s[i]); continue; }
    std::size_t b = i, f = i;
    while (b > 0 && s[b - 1] == ' ') --b;
    while (f < s.size() && s[f] == ' ') ++f;
    const bool drop = (b > 0 && in(kAfter, s[b - 1])) || (f < s.size() && in(kBefore, s[f]));
    if (!drop) out.push_back(' ');
  }
  return out;
}

std::string reference_collapse(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!ws(s[i])) { out.push_back(s[i]); continue; }
    if (i == 0 || !ws(s[i - 1])) out.push_back(' ');
  }
  return out;
}

TEST(WhitespacePasses, InPlaceWalksAgreeWithByteWiseRulesOnRandomText) {
  std::mt19937 rng(5);
  const std::string alphabet = " \t\n\v@=(x$<>;!)a";
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const std::size_t len = rng() % 150;
    for (std::size_t i = 0; i < len; ++i) {
      text.push_back(rng() % 3 == 0 ? alphabet[rng() % alphabet.size()] : 'y');
    }
    SCOPED_TRACE(text);
    ASSERT_EQ(collapse_and_normalize(text), reference_runs(text, false));
    ASSERT_EQ(normalize_html_whitespace(text), reference_runs(text, true));
    ASSERT_EQ(normalize_php_content_bytes(text), reference_php_bytes(text));
    ASSERT_EQ(collapse_whitespace_fast(text), reference_collapse(text));
  }
}

TEST(CollapseAndNormalize, EdgeCases) {
  const Case cases[] = {
      {"f ( $a , $b )", "f($a,$b)"},
      {"@eval( $x )", "eval($x)"},
      {"a + b", "a + b"},           // "+" is in neither set
      {"x;\n", "x;"},
      {"a @ b", "a  b"},            // the first run stops at the "@"
      {" x", " x"},                 // a run at the start becomes a space
      {" !x", "!x"},                // ... unless the next byte drops it
      {"x ", "x "},
      {"a ! b", "a! b"},            // "!" drops a space before, never after
      {"a\t\v\f\r\n b", "a b"},
      {"caf\u00E9  au", "caf\u00E9 au"},  // non-ASCII bytes pass unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(collapse_and_normalize(c.input), c.expected);
  }
}

TEST(NormalizeHtmlWhitespace, EdgeCases) {
  const Case cases[] = {
      {" <p> a </p> ", "<p>a</p>"},
      {"<b>x</b> <i>y</i>", "<b>x</b><i>y</i>"},
      {"a  b", "a b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(normalize_html_whitespace(c.input), c.expected);
  }
}

TEST(NormalizePhpContentBytes, EdgeCases) {
  const Case cases[] = {
      {"a\t= b", "a\t=b"},      // the tab stays, the space after "=" goes
      {"a  b", "a  b"},         // runs are not merged
      {"a   = 1", "a=1"},       // every space of a run sees the same neighbours
      {"@f (x)", "f(x)"},
      {"x\n y", "x\n y"},
      {"  (", "("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(normalize_php_content_bytes(c.input), c.expected);
  }
}

TEST(CollapseWhitespaceFast, SqueezesRunsOnly) {
  EXPECT_EQ(collapse_whitespace_fast(" a\t\t b\n"), " a b ");
  EXPECT_EQ(collapse_whitespace_fast("@x ( y )"), "@x ( y )");
}

TEST(StripMultibyteUtf8, EdgeCases) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"abc", std::nullopt},
      {"caf\u00E9", "cafe"},
      {"\u65E5\u672C", "??"},
      {"\xC3\x41", "?"},             // the "A" is consumed with the broken lead byte
      {"\xE2\x82", "?"},             // cut short by the end
      {"x\x80y", std::nullopt},      // a stray continuation byte alone is no lead byte
      {"\xC3\xA9\x80", "e\x80"},
      {"\xC0\x80", "?"},             // overlong form
      {"\xED\xA0\x80", "?"},         // surrogate
      {"\xF0\x9F\x98\x80", "?"},     // no transliteration
      {"\uFF21\u201C\u00DF", "A\"s"},
  };
  for (const auto& [input, expected] : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(strip_multibyte_utf8(input), expected);
  }
}

}  // namespace
}  // namespace tarnwick::scanner::normalize
