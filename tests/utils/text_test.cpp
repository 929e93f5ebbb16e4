/*
 * Checks byte scans, text conversions, hex coding and a pre-check for joined string literals. The
 * scans are compared with slow, plain loops over many generated texts, whose lengths and offsets
 * cross the edges of 16- and 64-byte blocks. The conversions use tables of input and result, some
 * of which also check whether the result borrows the input or owns a copy. Random generators have
 * fixed seeds, so a failing round comes back on the next run, and the trace or message identifies
 * the case.
 */
#include "utils/text.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "pcre2_utils/pcre2_utils.hpp"
#include "utils/hex.hpp"

namespace tarnwick::utils {
namespace {

using namespace std::string_literals;

TEST(ByteScans, BlockedScansAgreeWithByteWiseOnes) {
  // The SIMD and per-block scans against plain loops, over random texts of
  // lengths around the 16- and 64-byte edges, from every start position.
  std::mt19937 rng(3);
  // Holds the neighbours of the whitespace ranges: 0x08 and 0x0E lie just outside tab to carriage
  // return, 0x1F and "!" on either side of the space. 0x80 is the first byte that is not ASCII.
  // The zero byte is appended separately because building from a literal stops at the first zero.
  const std::string alphabet = std::string("ab @\t\n\v\f\r\x08\x0E\x1F!\x80\xFF") + '\0';
  auto is_ws = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  for (int round = 0; round < 400; ++round) {
    // Lengths run from 0 to 199, which gives up to three full 64-byte blocks and a remainder.
    const std::size_t len = rng() % 200;
    std::string text;
    // Mostly plain bytes, so hits fall anywhere within blocks.
    for (std::size_t i = 0; i < len; ++i) {
      text.push_back(rng() % 4 == 0 ? alphabet[rng() % alphabet.size()] : 'x');
    }
    SCOPED_TRACE(testing::Message() << "round " << round << " len " << len);
    std::size_t ascii = 0;
    while (ascii < len && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
    ASSERT_EQ(ascii_prefix_length(text), ascii);
    // With true the finder stops at ASCII whitespace as well as at the given bytes, so one byte is
    // passed twice. With false it stops at just the two bytes given.
    ByteFinder spaces_or_at(text, true, '@', '@');
    ByteFinder space_or_at(text, false, ' ', '@');
    // The finders are built once per text and asked again with rising positions, so what they keep
    // between calls must stay right. Starting at len is valid; a scan without a hit returns len,
    // not npos.
    for (std::size_t from = 0; from <= len; ++from) {
      std::size_t a = from, b = from;
      while (a < len && !(is_ws(text[a]) || text[a] == '@')) ++a;
      while (b < len && text[b] != ' ' && text[b] != '@') ++b;
      ASSERT_EQ(find_ascii_space_or(text, from, '@'), a) << from;
      ASSERT_EQ(spaces_or_at.next(from), a) << from;
      ASSERT_EQ(find_either(text, from, ' ', '@'), b) << from;
      ASSERT_EQ(space_or_at.next(from), b) << from;
    }
  }
}

TEST(ByteScans, FirstUnsqueezedSpaceFindsTheOneDefectInSqueezedText) {
  // Words joined by single spaces, with at most one defect (a second space,
  // a control whitespace byte, or a space before one) dropped anywhere,
  // including the last byte and the edges of sixteen-byte blocks.
  auto is_ws = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  // Returns the place of the first defect, or the size when there is none. A double space is
  // reported at its first space, so "a  b" gives 1, as does "a", space, tab. A single space at the
  // very end is no defect.
  auto plain = [&](const std::string& t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i] != ' ' && is_ws(t[i])) return i;
      if (t[i] == ' ' && i + 1 < t.size() && is_ws(t[i + 1])) return i;
    }
    return t.size();
  };
  const std::string defects[] = {"  ", "\t", "\n", " \r", "\v", "\f", " \n"};
  std::mt19937 rng(9);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const std::size_t words = rng() % 30;
    for (std::size_t k = 0; k < words; ++k) {
      if (k > 0) text.push_back(' ');
      text.append(1 + rng() % 9, static_cast<char>('a' + rng() % 26));
    }
    // About a third of the rounds keep the text clean, so the answer "no defect" is tested as
    // well.
    if (rng() % 3 != 0) {
      // The added 1 lets the defect land after the last byte.
      const std::size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
      text.insert(at, defects[rng() % std::size(defects)]);
    }
    SCOPED_TRACE(testing::Message() << "round " << round << " \"" << text << "\"");
    ASSERT_EQ(first_unsqueezed_space(text), plain(text));
  }
}

TEST(ByteScans, CaseFoldedAndManyNeedleSearchesAgreeWithPlainLoops) {
  // Random texts over a small alphabet (letters of both cases, the bytes
  // that fold onto them under bit 0x20, high bytes), around the block edges,
  // from every start position.
  const std::string alphabet = std::string("cChHrR<tT\x03\x08\x1C\xE9\x85\xEF\xBB\xBF\xC0\xDF\xE0 ");
  const std::string_view icase_needles[] = {"chr", "<title", "ch", "c"};
  std::mt19937 rng(21);
  // Folds the ASCII letters A to Z and nothing else, so high bytes have to match exactly.
  auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
  for (int round = 0; round < 600; ++round) {
    const std::size_t len = rng() % 90;
    std::string text;
    for (std::size_t i = 0; i < len; ++i) {
      text.push_back(rng() % 3 == 0 ? 'x' : alphabet[rng() % alphabet.size()]);
    }
    SCOPED_TRACE(testing::Message() << "round " << round << " len " << len);
    for (std::string_view needle : icase_needles) {
      for (std::size_t from = 0; from <= len; ++from) {
        std::size_t want = std::string_view::npos;
        // The needle must fit completely, so the end of the text cannot give a partial match. When
        // nothing matches, the result is npos, unlike the scans above that return the length.
        for (std::size_t i = from; i + needle.size() <= len; ++i) {
          bool eq = true;
          for (std::size_t k = 0; k < needle.size(); ++k) eq = eq && fold(text[i + k]) == fold(needle[k]);
          if (eq) { want = i; break; }
        }
        ASSERT_EQ(find_ascii_icase(text, needle, from), want) << needle << " from " << from;
      }
    }
    const std::string_view a = "\xE9\x85", b = "\xEF\xBB\xBF", c = "<t";
    const std::string_view sv(text);
    const bool any = sv.find(a) != sv.npos || sv.find(b) != sv.npos || sv.find(c) != sv.npos;
    ASSERT_EQ(contains_any_bytes(text, {a, b, c}), any);
    // In UTF-8 these bounds start the non-ASCII bytes, the range above continuation bytes, and the
    // lead bytes of sequences of three or more. The alphabet has bytes on both sides of each, such
    // as 0xBF and 0xC0, or 0xDF and 0xE0. Comparing as signed char would get them wrong.
    for (unsigned least : {0x80u, 0xC0u, 0xE0u}) {
      for (std::size_t from = 0; from <= len; ++from) {
        std::size_t want = from;
        while (want < len && static_cast<unsigned char>(text[want]) < least) ++want;
        ASSERT_EQ(find_byte_at_least(text, from, static_cast<unsigned char>(least)), want);
      }
    }
  }
}

TEST(ByteScans, CompactSpanMovesTheSpanAndLeavesUnreadBytesAlone) {
  // Every gap, span length and amount of text after the span: the span
  // lands at its new place, and no byte from the span's old end on changes
  // (the walk has not read those yet).
  for (std::size_t gap = 0; gap <= 40; ++gap) {
    for (std::size_t len = 0; len <= 50; ++len) {
      for (std::size_t tail : {0u, 1u, 15u, 16u, 17u, 40u}) {
        std::string text;
        // The pattern repeats after 50 bytes, so a span copied from a slightly wrong place shows
        // up.
        for (std::size_t i = 0; i < 3 + gap + len + tail; ++i) text.push_back(static_cast<char>('A' + i % 50));
        const std::string before = text;
        const std::size_t to = 3, from = 3 + gap;
        // The last argument gives the end of the buffer. With a tail of 0 the span ends exactly
        // there, so there is no spare room behind it.
        compact_span(text.data(), to, from, len, text.size());
        SCOPED_TRACE(testing::Message() << gap << " " << len << " " << tail);
        ASSERT_EQ(text.substr(to, len), before.substr(from, len));
        ASSERT_EQ(text.substr(0, to), before.substr(0, to));
        // Bytes between the span's new end and its old end are not checked and may hold anything.
        // With gap 5 and length 10 the span lands on 3 to 12, bytes 13 to 17 are free, and from 18
        // on the text must be unchanged.
        ASSERT_EQ(text.substr(from + len), before.substr(from + len));
      }
    }
  }
}

TEST(ByteScans, MoveDownCopiesOverlappingSpansOfEveryLength) {
  for (std::size_t n = 0; n <= 40; ++n) {
    for (std::size_t gap = 1; gap <= 20; ++gap) {
      std::string buf;
      // Two guard bytes stand before the destination and two after the source.
      for (std::size_t i = 0; i < n + gap + 4; ++i) buf.push_back(static_cast<char>('A' + i % 50));
      std::string want = buf;
      // Reads from the untouched buffer, so overlap cannot disturb the expected text. With n = 5
      // and gap 1, bytes 3 to 7 go to 2 to 6.
      for (std::size_t k = 0; k < n; ++k) want[2 + k] = buf[2 + gap + k];
      move_down(buf.data() + 2, buf.data() + 2 + gap, n);
      // Compares the whole buffer, so unlike compact_span this function may not write past its
      // destination, not even into the gap.
      ASSERT_EQ(buf, want) << n << " " << gap;
    }
  }
}

TEST(ByteScans, ContainsBytesFindsNeedlesPastManyFirstByteHits) {
  // Many false starts (first byte, and first two bytes), hits in and
  // across sixteen-byte blocks and at the very end, and misses.
  for (std::size_t false_starts : {0u, 1u, 7u, 8u, 9u, 31u, 32u, 33u, 200u}) {
    std::string text;
    for (std::size_t i = 0; i < false_starts; ++i) text += "cx";
    EXPECT_FALSE(contains_bytes(text, "chr")) << false_starts;
    EXPECT_TRUE(contains_bytes(text + "chr", "chr")) << false_starts;
    EXPECT_TRUE(contains_bytes(text + "chrx", "chr")) << false_starts;
    // The text ends two bytes into a possible match, which must count as a miss and not lead to a
    // read past the end.
    EXPECT_FALSE(contains_bytes(text + "ch", "chr")) << false_starts;
  }
  for (std::size_t pad = 0; pad < 40; ++pad) {
    // The padding repeats the needle's first byte, so candidates overlap. A pad of 14 puts "c" and
    // "h" at 14 and 15 and "r" at 16, across a block edge.
    const std::string lead(pad, 'c');
    EXPECT_TRUE(contains_bytes(lead + "chr", "chr")) << pad;
    EXPECT_TRUE(contains_bytes(lead + "chr" + lead, "chr")) << pad;
    EXPECT_FALSE(contains_bytes(lead + "chxchchc" + lead + "ch", "chr")) << pad;
    EXPECT_TRUE(contains_bytes(lead + "<?php", "<?php")) << pad;
  }
  // An empty needle is found, a needle longer than the text is not, and one equal to the text is.
  EXPECT_TRUE(contains_bytes("abc", ""));
  EXPECT_FALSE(contains_bytes("ab", "abc"));
  EXPECT_TRUE(contains_bytes("abc", "abc"));
}

TEST(ByteScans, FindBytesAgreesWithFindFromEveryOffset) {
  std::mt19937 rng(3);
  const std::string_view needles[] = {"a", "ab", "aba", "<?php", "bbbbbbbbbbbbbbbbbb"};
  for (int n = 0; n < 300; ++n) {
    std::string text(rng() % 70, 'a');
    // The literal has seven characters, so the remainder by 7 never picks its closing zero.
    for (char& c : text) c = "ab<?php"[rng() % 7];
    for (std::string_view needle : needles) {
      // Goes one past the end, where std::string_view::find returns npos for a needle that is not
      // empty.
      for (std::size_t from = 0; from <= text.size() + 1; ++from) {
        ASSERT_EQ(find_bytes(text, needle, from), std::string_view(text).find(needle, from))
            << text << " / " << needle << " from " << from;
      }
    }
  }
}

TEST(StripBom, Table) {
  struct Case {
    std::string in;
    std::string want;
    // True when the result is a view into the input, false when the conversion had to build a new
    // buffer.
    bool borrowed;
  };
  // UTF-16 input that is malformed comes back whole, with its mark, and borrowed; no partly
  // converted text is given. For the valid pair D83D DE00 the sum is 0x10000 + (0x3D << 10) +
  // 0x200 = 0x1F600. The s suffix keeps zero bytes inside the literals.
  const Case cases[] = {
      {"\xEF\xBB\xBF"
       "abc",
       "abc", true},
      {"\xEF\xBB\xBF", "", true},
      {"\xFF\xFE"
       "A\0"s,
       "A", false},
      {"\xFE\xFF\0A"s, "A", false},
      // U+00E9 and U+20AC (LE), then U+1F600 as a surrogate pair.
      {"\xFF\xFE\xE9\0\xAC\x20\x3D\xD8\x00\xDE"s, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", false},
      {"\xFF\xFE", "\xFF\xFE", true},  // no code unit after the mark
      {"\xFF\xFE"
       "A",
       "\xFF\xFE"
       "A",
       true},                                        // odd length
      {"\xFF\xFE\0\xD8"s, "\xFF\xFE\0\xD8"s, true},  // unpaired high surrogate
      {"\xFF\xFE\0\xDC"
       "A\0"s,
       "\xFF\xFE\0\xDC"
       "A\0"s,
       true},                                              // lone low surrogate
      {"\xFE\xFF\xD8\0\0A"s, "\xFE\xFF\xD8\0\0A"s, true},  // high surrogate then non-low
      {"plain", "plain", true},
      {"", "", true},
  };
  for (const auto& c : cases) {
    const BytesView out = strip_bom_and_convert(c.in);
    // A failing input is shown in hex because it may hold zero bytes and invalid text.
    EXPECT_EQ(out.view(), c.want) << hex::encode(
        std::span(reinterpret_cast<const std::uint8_t*>(c.in.data()), c.in.size()));
    EXPECT_EQ(out.is_borrowed(), c.borrowed);
  }
}

TEST(StripBom, Utf8MarkNarrowsTheViewWithoutCopy) {
  const std::string in = "\xEF\xBB\xBF<?php";
  const BytesView out = strip_bom_and_convert(in);
  // The view starts three bytes into the input, so the input must outlive it.
  EXPECT_EQ(out.view().data(), in.data() + 3);
}

TEST(NormalizeLineEndings, Table) {
  struct Case {
    std::string in, want;
  };
  // A carriage return followed by a newline becomes one newline, and a lone one becomes a newline
  // too. So "\r\r\n" gives two: the first return stands alone and the second belongs to a pair. In
  // "\n\r" the order is reversed, so both count.
  const Case cases[] = {
      {"a\r\nb\rc\r", "a\nb\nc\n"}, {"\r\r\n", "\n\n"},     {"\n\r", "\n\n"}, {"\r", "\n"},
      {"x\0\ry"s, "x\0\ny"s},       {"no cr\n", "no cr\n"}, {"\r\n\r\n\r", "\n\n\n"},
      {"ab\r\r\ncd\r\n", "ab\n\ncd\n"}, {"\r\n", "\n"}, {"\nx\r", "\nx\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(normalize_line_endings(c.in).view(), c.want);
}

TEST(NormalizeLineEndings, InputWithoutCrIsNotCopied) {
  const std::string in = "line\nline\n";
  const BytesView out = normalize_line_endings(in);
  EXPECT_TRUE(out.is_borrowed());
  // Equal pointers prove that no copy was made, which equal text alone would not.
  EXPECT_EQ(out.view().data(), in.data());
  EXPECT_FALSE(normalize_line_endings("a\r").is_borrowed());
}

TEST(TrimUnicodeWhitespace, TrimsMultiByteSpacesButNotInnerOnes) {
  // The outer bytes are U+2003 in front and U+00A0 at the end, encoded in UTF-8. The space between
  // the letters stays.
  EXPECT_EQ(trim_unicode_whitespace("\xE2\x80\x83 a b\t\xC2\xA0"), "a b");
  EXPECT_EQ(trim_unicode_whitespace("\xC2"), "\xC2");  // a lone lead byte stays
  EXPECT_EQ(trim_unicode_whitespace(" \v\f "), "");
}

// The three whitespace sets differ on purpose: PHP leaves a vertical tab
// alone, C's isspace takes it, Unicode adds the wide spaces.
TEST(Whitespace, EachSetAgreesWithItsDefinitionForEveryByte) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    // Passes the int from 0 to 255, since isspace is undefined for negative values and char may be
    // signed.
    const bool c_space = std::isspace(b) != 0;  // the C locale
    EXPECT_EQ(utils::is_ascii_space(c), c_space) << b;
    EXPECT_EQ(utils::is_php_space(c), c_space && b != '\v') << b;
    // Here the number is taken as a code point, not a byte, so U+0085 and U+00A0 count as spaces.
    EXPECT_EQ(utils::is_unicode_space(static_cast<char32_t>(b)),
              c_space || b == 0x85 || b == 0xA0)
        << b;
    EXPECT_EQ(utils::ascii_lower(c), b >= 'A' && b <= 'Z' ? static_cast<char>(b + 32) : c) << b;
  }
  for (char32_t cp : {0x1680u, 0x2000u, 0x200Au, 0x2028u, 0x2029u, 0x202Fu, 0x205Fu, 0x3000u}) {
    EXPECT_TRUE(utils::is_unicode_space(cp)) << static_cast<uint32_t>(cp);
  }
  // U+1FFF and U+200B lie directly outside the range whose ends, U+2000 and U+200A, are tested
  // above.
  for (char32_t cp : {0x180Eu, 0x200Bu, 0x1FFFu, 0xFEFFu, 0x0u}) {
    EXPECT_FALSE(utils::is_unicode_space(cp)) << static_cast<uint32_t>(cp);
  }
}

TEST(UnicodeLower, WholeTextRules) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"PHP.Ext", "php.ext"},
      {"", ""},
      {"\xC3\x84\xC3\x96", "\xC3\xA4\xC3\xB6"},                  // ÄÖ -> äö
      {"\xCE\xA3\xCE\x91\xCE\xA3", "\xCF\x83\xCE\xB1\xCF\x82"},  // ΣΑΣ -> σας (final sigma)
      {"\xC4\xB0", "i\xCC\x87"},                                 // İ -> i + combining dot
      {"A\xFF" "B", "a\xEF\xBF\xBD" "b"},                        // invalid byte -> U+FFFD
  };
  for (const auto& c : cases) EXPECT_EQ(utils::unicode_lower(c.in), c.out) << c.in;
}

TEST(Hex, EncodeDigestSizedArrays) {
  std::array<std::uint8_t, 20> sha1{};
  // Setting the first and last bytes checks both ends of the text, and 0x0A must keep its leading
  // zero digit.
  sha1[0] = 0x0A;
  sha1[19] = 0xFF;
  const std::string text = hex::encode(sha1);
  EXPECT_EQ(text.size(), 40u);
  EXPECT_EQ(text, "0a000000000000000000000000000000000000ff");
  std::array<std::uint8_t, 32> sha256{};
  sha256.fill(0xAB);
  std::string want;
  for (int i = 0; i < 32; ++i) want += "ab";
  EXPECT_EQ(hex::encode(sha256), want);
}

TEST(Hex, DecodeTable) {
  using Bytes = std::vector<std::uint8_t>;
  struct Case {
    std::string in;
    std::optional<Bytes> want;
  };
  const Case cases[] = {
      {"0aFF", Bytes{0x0A, 0xFF}}, {"", Bytes{}},          {"09afAF", Bytes{0x09, 0xAF, 0xAF}},
      {"abc", std::nullopt},       {"zz", std::nullopt},   {"0g", std::nullopt},
      {"00 1", std::nullopt},      {"0a0x", std::nullopt},  // a bad pair after a good one gives
                                                            // nothing partial
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hex::decode(c.in), c.want) << c.in;
    // The buffer form agrees, and refuses a text of another length.
    Bytes buf(c.in.size() / 2);
    // Half the length rounds down, so "abc" gets a buffer of one byte. It must still be refused
    // for its odd length.
    EXPECT_EQ(hex::decode_into(c.in, buf), c.want.has_value()) << c.in;
    if (c.want) EXPECT_EQ(buf, *c.want) << c.in;
    Bytes longer(c.in.size() / 2 + 1);
    EXPECT_FALSE(hex::decode_into(c.in, longer)) << c.in;
  }
}

TEST(Hex, RoundTripsEveryByte) {
  std::vector<std::uint8_t> all(256);
  // Includes the values from 128 up, which would go wrong if a byte were treated as signed.
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(hex::decode(hex::encode(all)), all);
}

}  // namespace
}  // namespace tarnwick::utils

namespace tarnwick::utils {
namespace {

// Where the pre-check says no, the literal-joining pattern must find nothing.
TEST(LiteralJoinCheck, NeverMissesAJoinThePatternFinds) {
  // The UTF-8 no-break space is there for its second byte, 0xA0, which may count as whitespace
  // when bytes are looked at singly, while 0xC2 does not.
  const std::string_view pieces[] = {"'", "\"", ".", "+", " ", "\t", "\v", "a", "$b", "..",
                                     "\xC2\xA0", "\x85", "\n"};
  std::mt19937 rng(7);
  for (int n = 0; n < 5000; ++n) {
    std::string text;
    const std::size_t count = 1 + rng() % 10;
    for (std::size_t i = 0; i < count; ++i) text += pieces[rng() % std::size(pieces)];
    // The check runs one way: a yes without a match would merely cost a wasted pattern run, but a
    // no must be right because the pattern is then skipped.
    if (!may_hold_literal_join(text)) {
      ASSERT_FALSE(pcre2_utils::quick::is_match(R"(['"]\s*?[.+]+\s*?['"])", text)) << text;
    }
  }
  EXPECT_TRUE(may_hold_literal_join("$a = 'x' .\n 'y';"));
  EXPECT_TRUE(may_hold_literal_join("' .+. \xA0\x85'"));
  // A letter among the operators breaks the run, as does the variable or the comma in the later
  // examples.
  EXPECT_FALSE(may_hold_literal_join("' .x. '"));
  EXPECT_TRUE(may_hold_literal_join("\"a\"+\"b\""));
  EXPECT_FALSE(may_hold_literal_join("$a = 'x' . $y . \"z\";"));
  EXPECT_FALSE(may_hold_literal_join("echo 'a', 'b';"));
}

// The check spelled from the quotes: after a quote, whitespace, a run of "."
// and "+", whitespace and a quote.
bool reference_literal_join(std::string_view text) {
  const auto is_space = [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b == ' ' || (b >= '\t' && b <= '\r') || b == 0x85 || b == 0xA0;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Tries each quote of either kind without tracking whether it opens or closes a literal, and
    // the two quotes of a join need not be the same kind.
    if (text[i] != '\'' && text[i] != '"') continue;
    std::size_t j = i + 1;
    while (j < text.size() && is_space(text[j])) ++j;
    std::size_t k = j;
    while (k < text.size() && (text[k] == '.' || text[k] == '+')) ++k;
    // At least one operator is required, so two quotes with just whitespace between them are no
    // join.
    if (k == j) continue;
    while (k < text.size() && is_space(text[k])) ++k;
    // One run of operators is allowed. In "'a' . . 'b'" the walk stops at the second dot and
    // answers no, while "'a' .+. 'b'" is a join.
    if (k < text.size() && (text[k] == '\'' || text[k] == '"')) return true;
  }
  return false;
}

TEST(LiteralJoinCheck, AnswersAsTheQuoteWalkDoes) {
  // Operators and quotes on and around the 64-byte block edges of the walk.
  const std::string_view pieces[] = {"'", "\"", ".", "+", " ", "\t", "\v", "a", "$b", "..",
                                     "\xC2\xA0", "\x85", "\n", "+.+"};
  std::mt19937 rng(11);
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    const std::size_t count = rng() % 14;
    for (std::size_t i = 0; i < count; ++i) {
      // The end of the current 64-byte block, less 0 to 2. With 10 bytes so far this is 62, 63 or
      // 64, so the next piece starts just before or on the edge.
      const std::size_t to = (text.size() / 64 + 1) * 64 - rng() % 3;
      // The size check prevents an underflow: at 63 bytes the target may be 62, and the
      // subtraction would wrap to a huge count. The padding is neither quote, operator nor
      // whitespace, so no join reaches across it.
      if (rng() % 4 == 0 && to > text.size()) text.append(to - text.size(), 'x');
      text += pieces[rng() % std::size(pieces)];
    }
    // Demands equal answers both ways, which is stricter than the pattern test above, where a
    // needless yes passes.
    ASSERT_EQ(may_hold_literal_join(text), reference_literal_join(text)) << text;
  }
}

}  // namespace
}  // namespace tarnwick::utils
