#include "utils/debug_form.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <random>
#include <vector>

#include "support/text.hpp"

namespace tarnwick::utils {
namespace {

using namespace std::chrono_literals;

// Every lossy entry point (copy, view, in place, validity) gives `want`
// for `in`; a text that needs no repair comes back as a borrowed view.
void expect_lossy_forms(const std::string& in, const std::string& want) {
  EXPECT_EQ(utf8_lossy(in), want);
  EXPECT_EQ(is_valid_utf8(in), in == want);
  const BytesView view = utf8_lossy_view(in);
  EXPECT_EQ(view.view(), want);
  EXPECT_EQ(view.is_borrowed(), in == want);
  std::string own = in;
  utf8_lossy_in_place(own);
  EXPECT_EQ(own, want);
}

TEST(DebugForm, QuoteEscapes) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"l1\nl2\r\t", "\"l1\\nl2\\r\\t\""},
      {std::string("nul\0x", 5), "\"nul\\0x\""},
      {"bell\x07", "\"bell\\u{7}\""},
      {"del\x7f", "\"del\\u{7f}\""},
      {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
      {"bad\xFF", "\"bad\xEF\xBF\xBD\""},
  };
  for (const auto& c : cases) EXPECT_EQ(debug_quote(c.in), c.out) << c.in;
}

TEST(DebugForm, OptionAndList) {
  EXPECT_EQ(debug_option(std::nullopt), "None");
  EXPECT_EQ(debug_option(std::string("x")), "Some(\"x\")");
  EXPECT_EQ(debug_list({}), "[]");
  EXPECT_EQ(debug_list({"a", "b"}), "[\"a\", \"b\"]");
}

TEST(DebugForm, Durations) {
  EXPECT_EQ(debug_duration(5s), "5s");
  EXPECT_EQ(debug_duration(1500ms), "1.5s");
  EXPECT_EQ(debug_duration(500ms), "500ms");
  EXPECT_EQ(debug_duration(20us), "20\xC2\xB5s");
  EXPECT_EQ(debug_duration(7ns), "7ns");
  EXPECT_EQ(debug_duration(0ns), "0ns");
}

TEST(DebugForm, LossyUtf8ReplacesMaximalSubparts) {
  // Truncated 3-byte sequence is one maximal subpart: one U+FFFD.
  EXPECT_EQ(utf8_lossy("a\xE2\x82z"), "a\xEF\xBF\xBDz");
  // Two lone continuation bytes: two replacements.
  EXPECT_EQ(utf8_lossy("\x80\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD");
  // Surrogate encoded in UTF-8 is invalid: ED is a subpart by itself.
  EXPECT_EQ(utf8_lossy("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  // Overlong form.
  EXPECT_EQ(utf8_lossy("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(utf8_lossy("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
  EXPECT_TRUE(is_valid_utf8("\xF0\x9F\x98\x80"));
  EXPECT_FALSE(is_valid_utf8("\xF0\x9F\x98"));
}

TEST(DebugForm, LossyUtf8AfterLongAsciiRunsAndAcrossBlockEdges) {
  // The ASCII fast path reads in blocks: invalid or multi-byte bytes just
  // before, on and after a block edge, and a sequence cut by the end, must
  // come out as with the byte-wise rule. The borrowed and in-place forms
  // agree with the copying one, and valid text is borrowed.
  struct Piece {
    std::string bytes;
    std::string want;
  };
  const Piece pieces[] = {
      {"\xC3\xA9", "\xC3\xA9"},                   // valid two-byte
      {"\xE6\x97\xA5", "\xE6\x97\xA5"},           // valid three-byte
      {"\xC3\x28", "\xEF\xBF\xBD("},              // broken lead, ASCII kept
      {"\x80", "\xEF\xBF\xBD"},                    // stray continuation
      {"\xF0\x9F\x98", "\xEF\xBF\xBD"},            // cut four-byte sequence
  };
  for (std::size_t ascii : {0u, 1u, 15u, 16u, 17u, 63u, 64u, 65u, 130u}) {
    for (const Piece& p : pieces) {
      for (bool at_end : {false, true}) {
        const std::string run(ascii, 'a');
        const std::string in = run + p.bytes + (at_end ? "" : run);
        const std::string want = run + p.want + (at_end ? "" : run);
        SCOPED_TRACE(testing::Message() << ascii << " " << at_end << " " << debug_quote(in));
        expect_lossy_forms(in, want);
      }
    }
  }
}

// Lossy UTF-8 spelled from the table of well-formed byte sequences: for each
// lead byte the allowed range of the second byte, then plain continuation
// bytes; a broken sequence gives one U+FFFD for its maximal valid prefix.
std::string reference_lossy(std::string_view s) {
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int need = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c < 0x80) { out.push_back(s[i++]); continue; }
    if (c >= 0xC2 && c <= 0xDF) need = 1;
    else if (c == 0xE0) { need = 2; lo = 0xA0; }
    else if (c == 0xED) { need = 2; hi = 0x9F; }
    else if (c >= 0xE1 && c <= 0xEF) need = 2;
    else if (c == 0xF0) { need = 3; lo = 0x90; }
    else if (c == 0xF4) { need = 3; hi = 0x8F; }
    else if (c >= 0xF1 && c <= 0xF3) need = 3;
    std::size_t k = 1;
    for (; k <= static_cast<std::size_t>(need) && i + k < s.size(); ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) break;
    }
    if (need > 0 && k == static_cast<std::size_t>(need) + 1) {
      out.append(s.substr(i, k));
    } else {
      out += "\xEF\xBF\xBD";
    }
    i += need > 0 ? k : 1;
  }
  return out;
}

TEST(DebugForm, LossyUtf8AgreesWithTheSequenceTableOnMostlyMultiByteText) {
  // Dense non-ASCII text with ASCII gaps of every length around the point
  // where the walk hands over to the block scan, mixed with broken, overlong,
  // surrogate and cut sequences.
  const std::string pieces[] = {
      "\xD0\x9F", "\xE6\x97\xA5", "\xF0\x9F\x98\x80", "\xC3", "\xE2\x82", "\x80",
      "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xEF\xBF\xBD", "\xFF",
      "\xE0\x9F\x80", "\xF0\x8F\xBF\xBF", "\xDF\xBF", "\xC2\x80"};
  std::mt19937 rng(11);
  for (int round = 0; round < 3000; ++round) {
    const std::string in = test_support::pieces_with_ascii_gaps(rng, pieces);
    const std::string want = reference_lossy(in);
    SCOPED_TRACE(debug_quote(in));
    expect_lossy_forms(in, want);
    if (HasFailure()) return;
  }
}

// A long text of valid sequences of every length with invalid bytes strewn
// at `rate` (0 for a valid text): big enough that the validator splits it
// into many pieces, with the breaks anywhere.
std::string long_text_with_breaks(std::mt19937& rng, std::size_t size, double rate) {
  const std::string valid[] = {"a", "abcdefgh", std::string(100, 'x'), "\xC3\xA9", "\xDF\xBF",
                               "\xE6\x97\xA5", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEF\xBF\xBD",
                               "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF", "\xF0\x90\x80\x80"};
  const std::string broken[] = {"\x80", "\xBF", "\xC3", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80",
                                "\xF0\x9F\x98", "\xF4\x90\x80\x80", "\xF8", "\xFF", "\xE0\x9F\x80",
                                "\xF0\x8F\xBF\xBF", "\xC1\xBF"};
  std::bernoulli_distribution is_broken(rate);
  std::string out;
  while (out.size() < size) {
    out += is_broken(rng) ? broken[rng() % std::size(broken)] : valid[rng() % std::size(valid)];
  }
  return out;
}

TEST(DebugForm, LossyUtf8AgreesWithTheSequenceTableOnLongTexts) {
  // Long texts are validated in wide pieces and only the broken piece is
  // walked byte by byte: every offset must still be the byte walk's, with
  // no break, one, a few, or many, and with the breaks next to sequences
  // that a piece's end could cut.
  std::mt19937 rng(29);
  for (int round = 0; round < 120; ++round) {
    const double rate = std::array{0.0, 0.00005, 0.001, 0.05, 0.5}[round % 5];
    const std::string in = long_text_with_breaks(rng, rng() % (200 << 10), rate);
    const std::string want = reference_lossy(in);
    SCOPED_TRACE(testing::Message() << "round " << round << " size " << in.size());
    expect_lossy_forms(in, want);
    if (HasFailure()) return;
  }
  // Random bytes, as in images and archives: broken sequences every few
  // bytes, with short ASCII gaps between them.
  for (int round = 0; round < 40; ++round) {
    std::string in(rng() % 5000, '\0');
    for (char& c : in) c = static_cast<char>(rng());
    ASSERT_EQ(utf8_lossy(in), reference_lossy(in)) << "random round " << round;
  }
}

TEST(DebugForm, OneBreakAnywhereInLongMultiByteText) {
  // A single stray byte in a long run of four-byte characters, at every
  // offset around the sizes where a wide pass may end a piece (powers of
  // two), and near the end: only that byte is replaced.
  const std::string emoji = "\xF0\x9F\x98\x80";
  const std::string text = test_support::repeat(emoji, (300 << 10) / 4);
  std::vector<std::size_t> offsets;
  for (std::size_t edge = 64; edge <= text.size(); edge *= 2) {
    for (std::size_t d = 0; d < 12; ++d) {
      if (edge + d >= 6) offsets.push_back(edge + d - 6);
    }
  }
  for (std::size_t d = 1; d <= 8; ++d) offsets.push_back(text.size() - d);
  for (std::size_t at : offsets) {
    std::string in = text;
    in[at] = '\xFF';
    SCOPED_TRACE(at);
    ASSERT_EQ(utf8_lossy(in), reference_lossy(in));
    ASSERT_FALSE(is_valid_utf8(in));
  }
}

TEST(DebugForm, EscapeForLogKeepsPrintableText) {
  EXPECT_EQ(escape_for_log("/var/www/a b.php"), "/var/www/a b.php");
  EXPECT_EQ(escape_for_log("evil\n2026 ERROR fake"), "evil\\n2026 ERROR fake");
  EXPECT_EQ(escape_for_log("x\x1b[31m"), "x\\u{1b}[31m");
}

}  // namespace
}  // namespace tarnwick::utils
