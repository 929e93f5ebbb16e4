/*
 * Checks how PHP-like text is brought to a normal form, both pass by pass and through the
 * functions that chain the passes. Single passes decode chr() calls, escapes and percent codes or
 * join string pieces, and in a chain each works on what the one before it left. Expected values
 * can therefore differ: CHR(0x41).chr(0102) gives 'A'.'B' from decode_chr_calls but 'AB' from
 * normalize_like_php. Long inputs and a comparison with a plain pattern loop cover the behaviour
 * that short rows cannot show.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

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

TEST(NormalizeLikePhp, MainChain) {
  // The byte-order mark is a literal of its own because \x takes every hex digit that follows;
  // written in one piece, "abc" would become part of the last escape.
  const Case cases[] = {
      {"", ""},
      {"  \n", ""},
      {"CHR(0x41).chr(0102)", "'AB'"},
      {"<? PHP echo 1;", "<?php echo 1;"},
      {"<?php\necho 1;", "<?php echo 1;"},
      {"\xEF\xBB\xBF" "abc", "abc"},  // leading byte-order mark: three spaces, then trimmed
      {"a\u00A0b", "a b"},
      {"a\u914Db\u5185c", "a b c"},
      {"e\\x76al(%24x)", "eval($x)"},
      {"&lt;script&gt;", "<script>"},
      {"<title>B\u0430nk</title>", "<title>Bank</title>"},
      {"x = 'ev' . 'al' ;\n", "x='eval';"},
      {"\u2003a\u3000", "a"},  // Unicode White_Space trimmed at both ends
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(normalize_like_php(c.input), c.expected);
  }
}

TEST(DecodeChrCalls, EdgeCases) {
  // An argument that cannot be read counts as 0, so chr(x41) and chr(1a) give the same "?" as
  // chr(0) and chr(256). 65^1 is 64, which is "@", and 233 comes out as the two UTF-8 bytes of
  // U+00E9.
  const Case cases[] = {
      {"CHR(0x41).chr(0102)", "'A'.'B'"},
      {"chr(65^1)", "'@'"},
      {"chr(0)", "'?'"},
      {"chr(256)", "'?'"},
      {"chr(x41)", "'?'"},
      {"chr(1a)", "'?'"},
      {"chr(233)", "'\u00E9'"},
      {"chr ( 65 )", "'A'"},
      {"xchr(65)", "xchr(65)"},  // no word boundary before chr
      {"chr(0x41 ^ 0x1)", "chr(0x41 ^ 0x1)"},  // spaces are outside the argument class
      {"no call", "no call"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(decode_chr_calls(c.input), c.expected);
  }
}

TEST(ParsePhpInt, EdgeCases) {
  // The text is read whole or not at all: a stray character, as in "12ab" or the 8 in "08", or a
  // value beyond int64_t gives 0. Callers cannot tell that from a real 0. A leading 0 means octal,
  // so "017" is 8 + 7 = 15.
  const std::pair<std::string, int64_t> cases[] = {
      {" 0x1F ", 31},
      {"017", 15},
      {"0", 0},
      {"08", 0},
      {std::string(20, '9'), 0},
      {"-5", -5},
      {"+7", 7},
      {"", 0},
      {"0x", 0},
      {"-", 0},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", 0},
      {"0X-5", -5},
      {"12ab", 0},
  };
  for (const auto& [input, expected] : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(parse_php_int(input), expected);
  }
}

TEST(ComputeXorExpression, EdgeCases) {
  // Each operand is read by itself and an empty or unreadable one counts as 0, so "5^" stays 5 and
  // "x^3" is 3. 0x41 ^ 1 is 65 ^ 1 = 64.
  const std::pair<std::string, int64_t> cases[] = {
      {"1^2^4", 7}, {"5^", 5}, {"^", 0}, {" 0x41 ^ 1 ", 64}, {"65", 65}, {"x^3", 3},
  };
  for (const auto& [input, expected] : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(compute_xor_expression(input), expected);
  }
}

TEST(DecodeEscapeSequences, EdgeCases) {
  // Octal 400 is 256, too large for a byte, hence "?". A backslash with a lone octal digit stays
  // as it is, while a single hex digit after \x is enough.
  const Case cases[] = {
      {"\\x41\\101", "AA"},
      {"\\X41", "A"},
      {"\\xE9", "\u00E9"},
      {"\\400", "?"},
      {"\\0", "\\0"},
      {"\\7", "\\7"},
      {"\\x4", "\x04"},
      {"\\1011", "A1"},  // three octal digits at most
      {"\\xg", "\\xg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(decode_escape_sequences(c.input), c.expected);
  }
}

TEST(UrlDecodeContent, EdgeCases) {
  // Round one turns "%2541" into "%41" and round two turns that into "A".
  const Case cases[] = {
      {"%2541", "A"},
      {"%E9", "\u00E9"},
      {"%G1", "%G1"},
      {"a+b", "a+b"},
      {"%252541", "%41"},  // exactly two rounds
      {"%", "%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(url_decode_content(c.input), c.expected);
  }
}

TEST(RemoveStringConcat, EdgeCases) {
  // Removing a join can bring new quotes together. The row made only of quotes and dots needs
  // three rounds: it shrinks to ''.'.' first, then to '.' and then to nothing.
  const Case cases[] = {
      {"'a' . 'b' . 'c'", "'abc'"},
      {"$x.'a'", "$x.'a'"},
      {"\"a\"+\"b\"", "\"ab\""},
      {"'a' .\n \"b\"", "'ab\""},  // quote kinds are not paired
      {"'''.'.''.'.'", ""},
      {"no joins", "no joins"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(remove_string_concat(c.input), c.expected);
  }
}

TEST(NormalizeRegexBased, DecodesWithoutTrimmingOrRestoringLineBreaks) {
  const Case cases[] = {
      {"chr(65) \n", "'A' "},  // no line break restored, nothing trimmed
      {"c\\x68r(66)", "chr(66)"},  // chr() runs before escapes
      {"%26amp;", "&"},
      {"\xEF\xBB\xBF" "a", " a"},
      {"chr(66^3)", "'A'"},
      {"chr(65^1)", "''"},  // the "@" it gives is then dropped by the whitespace pass
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(normalize_regex_based(c.input), c.expected);
  }
}

TEST(NormalizeDeobfuscatedContent, RewritesGlobalsReferences) {
  // A byte that is not UTF-8 becomes U+FFFD here, so this function does not hand such input back
  // byte for byte.
  const Case cases[] = {
      {"$GLOBALS['a']=1;", "$a=1;"},
      {"${\"GLOBALS\"}[\"b\"]", "$b"},
      {"${${\"GLOBALS\"}['x']}", "$x"},
      {"$GLOBALS[\"k\"] . $globals['m']", "$k.$m"},  // lower case passes once the trigger holds
      {"$globals['m']", "$globals['m']"},              // no upper-case trigger
      {"echo 'a' . 'b';", "echo 'ab';"},
      {"\xFF" "a", "\uFFFD" "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(normalize_deobfuscated_content(c.input), c.expected);
  }
}

// Every pass stays linear: a mebibyte of near-misses completes.
TEST(NormalizeLikePhp, MebibyteOfChrOpeningsCompletes) {
  // 256 * 1024 copies of four bytes make one mebibyte. No parenthesis is ever closed, so no call
  // is complete and the text must come back unchanged.
  const std::string input = repeat("chr(", 256 * 1024);
  EXPECT_EQ(decode_chr_calls(input), input);
  EXPECT_EQ(normalize_like_php(input), input);
  EXPECT_EQ(normalize_regex_based(input), input);
}

TEST(RemoveStringConcat, AgreesWithThePatternLoopOnRandomText) {
  // The pass without its pre-check: the joining pattern applied until the
  // text stops changing.
  const auto pattern_loop = [](std::string text) {
    // Uses the pass's own round limit, so both sides may stop at the same point even if joins
    // remain.
    for (int round = 0; round < kMaxConcatRounds; ++round) {
      std::string next = pcre2_utils::quick::replace_all_str(R"((?si)['"]\s*?[+.]+\s*?['"])", text, "");
      if (next == text) break;
      text = std::move(next);
    }
    return text;
  };
  // The vertical tab, 0x85 and the no-break space probe where a hand-written whitespace test and
  // the pattern's \s could part ways.
  const std::string_view pieces[] = {"'", "\"", ".", "+", " ", "\t", "\v", "a", "$b", "..",
                                     "\xC2\xA0", "\x85", "\n", "'ev'", "\"al\""};
  std::mt19937 rng(13);
  for (int n = 0; n < 3000; ++n) {
    std::string text;
    const std::size_t count = 1 + rng() % 14;
    for (std::size_t i = 0; i < count; ++i) text += pieces[rng() % std::size(pieces)];
    SCOPED_TRACE(text);
    ASSERT_EQ(remove_string_concat(text), pattern_loop(text));
  }
}

TEST(RemoveStringConcat, MebibyteOfJoinsCompletes) {
  const std::string input = repeat("'a'.", 256 * 1024);
  const std::string out = remove_string_concat(input);
  // The letter between joins keeps matches from overlapping, so one round removes them all. The
  // last "'." has no quote after it and stays.
  EXPECT_EQ(out, "'" + repeat("a", 256 * 1024) + "'.");
}

}  // namespace
}  // namespace tarnwick::scanner::normalize
