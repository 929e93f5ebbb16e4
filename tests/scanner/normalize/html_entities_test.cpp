#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "support/text.hpp"
#include "pcre2_utils/pcre2_utils.hpp"
#include "scanner/normalize/normalize.hpp"

namespace tarnwick::scanner::normalize {
namespace {

struct Case {
  std::string input;
  std::string expected;
};

using test_support::repeat;

TEST(DecodeHtmlEntities, EdgeCases) {
  const Case cases[] = {
      // nested encodings unfold one level per round
      {"&amp;amp;lt;", "<"},
      {"&" + repeat("amp;", 10) + "lt;", "&lt;"},  // ten rounds, no eleventh
      {"&" + repeat("amp;", 9) + "lt;", "<"},
      // numeric forms
      {"&#101;val", "eval"},
      {"&#x65;val", "eval"},
      {"&#X65;val", "eval"},
      {"&#-1;", "&#-1;"},  // "-" is outside the run's characters
      {"&#;", "&#;"},
      {"&#x;", "&#x;"},
      {"&# 65 ;", "A"},
      {"& amp ;", "&"},
      {"&amp" + std::string(25, ' ') + ";", "&amp" + std::string(25, ' ') + ";"},
      {"&#xD800;", "&#xD800;"},
      {"&#x110000;", "&#x110000;"},
      {"&#4294967296;", "&#4294967296;"},
      {"&#x10FFFF;", "\xF4\x8F\xBF\xBF"},
      {"&#x1F600;", "\xF0\x9F\x98\x80"},
      {"&#128;", "\xC2\x80"},  // U+0080, not a Windows-1252 reading
      {std::string("&#0;"), std::string(1, '\0')},
      // names
      {"&NBSP;", " "},
      {"&nbsp;", " "},
      {"&AMP;", "&"},
      {"&Alpha;", "\u0391"},
      {"&alpha;", "\u03B1"},
      {"&ALPHA;", "&ALPHA;"},
      {"&Eacute;", "\u00E9"},  // lower-cased lookup
      {"&apos;&shy;&euro;&hellip;&trade;", "'\u00AD\u20AC\u2026\u2122"},
      {"&at;&circ;&dash;&dot;&eq;&hat;&hyphen;&tilde;", "@^-.=^-~"},
      {"a&newline;b&tab;c", "a\nb\tc"},
      {"&a;", "&a;"},
      {"&abcdefghijklmnopqrstu;", "&abcdefghijklmnopqrstu;"},
      {"&unknown;", "&unknown;"},
      {"&sigmaf;&piv;", "&sigmaf;&piv;"},
      {"AT&T;", "AT&T;"},
      {"no entities here", "no entities here"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(decode_html_entities(c.input), c.expected);
  }
}

TEST(DecodeSingleEntity, DecodesOneRunOrReturnsItsInput) {
  const Case cases[] = {
      {"&#+101;", "e"},
      {"&#x+41;", "A"},
      {"&#+;", "&#+;"},
      {"&#-;", "&#-;"},
      {"&#-1;", "&#-1;"},
      {" &lt; ", "<"},
      {"&lt", "&lt"},
      {"lt;", "lt;"},
      {"", ""},
      {"&;", "&;"},
      {"&#x 41 ;", "A"},
      {"&#6 5;", "&#6 5;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(decode_single_entity(c.input), c.expected);
  }
}

// A text with "&" but no ";" cannot hold an entity: the pattern engine is
// not touched (nothing is compiled on a fresh thread).
TEST(DecodeHtmlEntities, TextWithoutSemicolonSkipsThePatternEngine) {
  std::string out;
  std::size_t cached = 1;
  std::thread t([&] {
    out = decode_html_entities("a & b &amp c");
    cached = pcre2_utils::quick::thread_stats().cache_entries;
  });
  t.join();
  EXPECT_EQ(out, "a & b &amp c");
  EXPECT_EQ(cached, 0u);
}

TEST(DecodeHtmlEntities, MebibyteOfAmpersandHashCompletes) {
  const std::string input = repeat("&#", 512 * 1024);
  EXPECT_EQ(decode_html_entities(input), input);
  EXPECT_EQ(normalize_like_php(input), input);
}

}  // namespace
}  // namespace tarnwick::scanner::normalize

namespace tarnwick::scanner::normalize {
namespace {

// The pass's runs as a regular expression ("&", 2 to 20 of "#", word bytes
// and spaces, up to two spaces, ";"), applied round by round with PCRE2:
// the reference the byte walk must agree with on every text.
std::string entities_by_pattern(std::string current) {
  const auto replace = [](const pcre2_utils::GroupList& g) -> std::string {
    std::string_view match(*g[0]);
    while (!match.empty() && match.front() == ' ') match.remove_prefix(1);
    while (!match.empty() && match.back() == ' ') match.remove_suffix(1);
    if (match.size() == 6 && (match == "&nbsp;" || match == "&NBSP;" || match == "&Nbsp;")) {
      return " ";
    }
    return decode_single_entity(match);
  };
  for (int round = 0; round < kMaxEntityRounds; ++round) {
    if (current.find('&') == std::string::npos || current.find(';') == std::string::npos) break;
    std::string next =
        pcre2_utils::quick::replace_all("(?i)&[#\\w ]{2,20} {0,2};", current, replace);
    if (next == current) break;
    current = std::move(next);
  }
  return current;
}

TEST(DecodeHtmlEntities, AgreesWithTheRunPatternOnGeneratedTexts) {
  // Bytes that build and break runs: the run bytes, the closing ";", other
  // punctuation, and names long and short enough to hit both bounds.
  const std::string_view pieces[] = {"&", "#", "x", "X", ";", " ", "  ", "amp", "lt",
                                     "AMP", "65", "x41", "0", "_", "-", "\xC3\xA9",
                                     "abcdefghijklmnopqrs", "nbsp", "+", "\t"};
  uint32_t state = 12345;
  const auto next_random = [&] {
    state = state * 1103515245u + 12345u;
    return state >> 16;
  };
  for (int n = 0; n < 4000; ++n) {
    std::string text;
    const std::size_t count = 1 + next_random() % 12;
    for (std::size_t i = 0; i < count; ++i) text += pieces[next_random() % std::size(pieces)];
    ASSERT_EQ(decode_html_entities(text), entities_by_pattern(text)) << text;
  }
}

TEST(DecodeHtmlEntities, RunLengthBounds) {
  const Case cases[] = {
      {"&" + std::string(20, 'a') + ";", "&" + std::string(20, 'a') + ";"},  // unknown, kept
      {"&amp" + std::string(17, ' ') + "  ;", "&"},    // 21 + 1 spaces after the name
      {"&amp" + std::string(17, ' ') + "   ;", "&amp" + std::string(17, ' ') + "   ;"},
      {"&a;", "&a;"},                                   // one run byte is too few
      {"&&amp;", "&&"},
      {"&amp;amp;", "&"},                               // one level per round, rounds repeat
  };
  for (const Case& c : cases) EXPECT_EQ(decode_html_entities(c.input), c.expected) << c.input;
}

}  // namespace
}  // namespace tarnwick::scanner::normalize
