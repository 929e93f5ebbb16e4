#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "scanner/php_tokenizer/tokenizer_internal.hpp"

namespace tarnwick::scanner::php_tokenizer::detail {
namespace {

using utils::detail::WideForm;

constexpr StopSet kSets[] = {StopSet::Html,         StopSet::Code,        StopSet::SingleQuoted,
                             StopSet::DoubleQuoted, StopSet::LineComment, StopSet::BlockComment};

// The stop sets written out byte by byte, apart from the lexer's tables.
bool reference_stop(StopSet set, unsigned char b) {
  if (b >= 0x80) return true;
  std::string_view bytes;
  switch (set) {
    case StopSet::Html: bytes = "<"; break;
    case StopSet::Code: bytes = "\t\n\f\r \"'#/<?"; break;
    case StopSet::SingleQuoted: bytes = "'\\"; break;
    case StopSet::DoubleQuoted: bytes = "\"\\"; break;
    case StopSet::LineComment: bytes = "\n\r?"; break;
    case StopSet::BlockComment: bytes = "*"; break;
  }
  return bytes.find(static_cast<char>(b)) != std::string_view::npos;
}

TEST(StopSets, EveryByteValueIsClassifiedAsWritten) {
  // Each byte value once at every lane of a block, so a wrong range or a lane
  // the wide form skips shows up.
  for (const StopSet set : kSets) {
    for (int b = 0; b < 256; ++b) {
      char block[64];
      for (int lane = 0; lane < 64; ++lane) {
        std::fill(std::begin(block), std::end(block), 'a');
        block[lane] = static_cast<char>(b);
        const uint64_t want = reference_stop(set, static_cast<unsigned char>(b)) ? uint64_t{1} << lane : 0;
        ASSERT_EQ(stop_mask64(set, block), want) << "set " << int(set) << " byte " << b << " lane " << lane;
      }
      ASSERT_EQ(is_stop(set, static_cast<unsigned char>(b)), reference_stop(set, static_cast<unsigned char>(b)));
    }
  }
}

// Random plain text with the interesting bytes placed around the 16- and
// 64-byte block edges and at the end.
std::string edge_text(std::mt19937& rng) {
  const std::string interesting = "\t\n\v\f\r \"'#/<?\\*\x80\xC3\xFF\x01";
  const std::size_t len = rng() % 300;
  std::string text(len, 'x');
  for (std::size_t i = 0; i < len; ++i) {
    const std::size_t lane = i % 16;
    const bool edge = lane == 0 || lane == 15 || i + 1 == len;
    if (rng() % (edge ? 2 : 9) == 0) text[i] = interesting[rng() % interesting.size()];
  }
  return text;
}

TEST(StopFinder, AgreesWithAByteLoopFromEveryPosition) {
  std::mt19937 rng(41);
  for (int round = 0; round < 1500; ++round) {
    const std::string text = edge_text(rng);
    StopFinder finder(text);
    // Sets asked in a random order at rising positions, as the lexer does
    // when it switches states, and once more from every position afresh.
    std::size_t from = 0;
    while (from <= text.size()) {
      const StopSet set = kSets[rng() % std::size(kSets)];
      std::size_t want = from;
      while (want < text.size() && !reference_stop(set, static_cast<unsigned char>(text[want]))) ++want;
      ASSERT_EQ(finder.next(from, set), want) << "from " << from << " in " << text.size();
      from += 1 + rng() % 40;
    }
    for (const StopSet set : kSets) {
      StopFinder fresh(text);
      for (std::size_t at = 0; at <= text.size(); ++at) {
        std::size_t want = at;
        while (want < text.size() && !reference_stop(set, static_cast<unsigned char>(text[want]))) ++want;
        ASSERT_EQ(fresh.next(at, set), want);
      }
    }
  }
}

TEST(CodeBlock, EveryFormMarksEveryByteValueAtEveryLane) {
  // Whitespace here is the lexer's (TAB LF FF CR SPACE, not VT); the
  // specials are the rest of the code stop set.
  for (const WideForm form : {WideForm::scalar, WideForm::sse2, WideForm::avx2}) {
    if (!form_available(form)) continue;
    for (int b = 0; b < 256; ++b) {
      const auto byte = static_cast<unsigned char>(b);
      const bool ws = byte == '\t' || byte == '\n' || byte == '\f' || byte == '\r' || byte == ' ';
      const bool special = reference_stop(StopSet::Code, byte) && !ws;
      for (int lane = 0; lane < 64; ++lane) {
        char bytes[64];
        std::fill(std::begin(bytes), std::end(bytes), 'a');
        bytes[lane] = static_cast<char>(b);
        CodeBlock block;
        load_code_block(form, bytes, block);
        const uint64_t bit = uint64_t{1} << lane;
        ASSERT_EQ(block.ws, ws ? bit : 0)
            << "form " << int(form) << " byte " << b << " lane " << lane;
        ASSERT_EQ(block.lf, byte == '\n' ? bit : 0);
        ASSERT_EQ(block.special, special ? bit : 0);
        for (int i = 0; i < 64; ++i) {
          ASSERT_EQ(block.spaced[i], i == lane ? (ws ? ' ' : static_cast<char>(b)) : 'a');
        }
      }
    }
  }
}

TEST(CodeBlock, WideFormsAgreeWithTheByteLoopOnMixedBlocks) {
  std::mt19937 rng(43);
  for (int round = 0; round < 3000; ++round) {
    std::string text = edge_text(rng);
    text.resize(64, ' ');
    CodeBlock want;
    load_code_block(WideForm::scalar, text.data(), want);
    for (const WideForm form : {WideForm::sse2, WideForm::avx2}) {
      if (!form_available(form)) continue;
      CodeBlock got;
      load_code_block(form, text.data(), got);
      ASSERT_EQ(got.ws, want.ws);
      ASSERT_EQ(got.lf, want.lf);
      ASSERT_EQ(got.special, want.special);
      ASSERT_EQ(std::string_view(got.spaced, 64), std::string_view(want.spaced, 64));
    }
  }
}

}  // namespace
}  // namespace tarnwick::scanner::php_tokenizer::detail
