#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "scanner/normalize/normalize.hpp"
#include "scanner/normalize/whitespace_forms.hpp"
#include "support/text.hpp"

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

TEST(CollapseWhitespaceFast, EveryFormSqueezesLikeTheByteRule) {
  // Runs of one byte to more than a block, of every whitespace byte, starting
  // and ending on and around the 64-byte block edges and at the text's end.
  std::mt19937 rng(19);
  const std::string spaces = " \t\n\v\f\r";
  for (const auto form : {utils::detail::WideForm::scalar, utils::detail::WideForm::avx2}) {
    if (!utils::detail::form_available(form)) continue;
    for (int round = 0; round < 3000; ++round) {
      std::string text;
      const int parts = static_cast<int>(rng() % 12);
      for (int k = 0; k < parts; ++k) {
        const std::size_t edge = (text.size() / 64 + 1) * 64 - rng() % 4;
        if (rng() % 2 == 0 && edge > text.size()) text.append(edge - text.size(), 'y');
        const std::size_t run = rng() % 4 == 0 ? rng() % 150 : 1 + rng() % 3;
        for (std::size_t i = 0; i < run; ++i) text += spaces[rng() % spaces.size()];
        text += rng() % 2 == 0 ? "x" : "\xC3\xA9";
      }
      SCOPED_TRACE(::testing::PrintToString(text));
      std::string got = text;
      detail::collapse_whitespace_fast_in_place(form, got);
      ASSERT_EQ(got, reference_collapse(text));
    }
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

// strip_multibyte_utf8 spelled from its rule, one sequence at a time through
// the transliteration, with no table and no block scan.
std::optional<std::string> reference_strip(std::string_view s) {
  bool lead = false;
  for (char c : s) lead = lead || static_cast<unsigned char>(c) >= 0xC0;
  if (!lead) return std::nullopt;
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0xC0) { out.push_back(s[i++]); continue; }
    const std::size_t want = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    const std::size_t len = std::min(want, s.size() - i);
    // Valid when it is one well-formed character of exactly that length.
    std::optional<char32_t> cp;
    if (len == want && b >= 0xC2 && b <= 0xF4) {
      const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
      unsigned char lo = 0x80, hi = 0xBF;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
      bool ok = at(1) >= lo && at(1) <= hi;
      char32_t v = b & (want == 2 ? 0x1F : want == 3 ? 0x0F : 0x07);
      for (std::size_t k = 1; k < want; ++k) {
        ok = ok && (at(k) & 0xC0) == 0x80;
        v = (v << 6) | (at(k) & 0x3F);
      }
      if (ok) cp = v;
    }
    out.push_back(cp ? transliterate_to_latin(*cp).value_or('?') : '?');
    i += len;
  }
  return out;
}

TEST(StripMultibyteUtf8, AgreesWithTheSequenceRuleOnDenseText) {
  // Every two-byte character once, then random mixes of valid, broken, cut,
  // overlong and surrogate sequences with ASCII gaps around the hand-over
  // to the block scan.
  std::string every_two_byte;
  for (char32_t cp = 0x80; cp < 0x800; ++cp) {
    every_two_byte.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    every_two_byte.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    every_two_byte.push_back(' ');
  }
  ASSERT_EQ(strip_multibyte_utf8(every_two_byte), reference_strip(every_two_byte));
  const std::string pieces[] = {"\xD0\x9F", "\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80",
                                "\xC3", "\xC3\x41", "\xE2\x82", "\x80", "\xC0\xAF", "\xC1\xBF",
                                "\xED\xA0\x80", "\xEF\xBC\xA1", "\xFF", "\xE2\x80\x9C", "\xDF"};
  std::mt19937 rng(23);
  for (int round = 0; round < 3000; ++round) {
    const std::string in = test_support::pieces_with_ascii_gaps(rng, pieces);
    SCOPED_TRACE(testing::PrintToString(in));
    ASSERT_EQ(strip_multibyte_utf8(in), reference_strip(in));
  }
}

}  // namespace
}  // namespace tarnwick::scanner::normalize
