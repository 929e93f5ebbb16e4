// Every form of the byte kernels (byte loop, SSE2, AVX2) against plain
// loops written here, on the forms this CPU can run: random texts, and texts
// with one hit put at every position, so hits land on each block edge and at
// the very end, after many false starts.
#include "utils/text_wide.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick::utils::detail {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool plain_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char plain_fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

std::size_t plain_find(std::string_view text, std::size_t from, auto&& hit) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (hit(i)) return i;
  }
  return text.size();
}

std::size_t plain_icase(std::string_view text, std::string_view needle, std::size_t from) {
  if (from > text.size()) return npos;
  for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
    bool eq = true;
    for (std::size_t k = 0; k < needle.size() && eq; ++k) {
      eq = plain_fold(text[i + k]) == plain_fold(needle[k]);
    }
    if (eq) return i;
  }
  return npos;
}

// Lengths on both sides of the 16-, 32-, 64- and 128-byte edges.
const std::size_t kLengths[] = {0,  1,  2,  15, 16,  17,  31,  32,  33, 34,
                                63, 64, 65, 95, 127, 128, 129, 161, 200};

// `filler` text of `len` bytes with `piece` written at `at` (cut at the end).
std::string with_piece(std::size_t len, char filler, std::string_view piece, std::size_t at) {
  std::string text(len, filler);
  for (std::size_t k = 0; k < piece.size() && at + k < len; ++k) text[at + k] = piece[k];
  return text;
}

class WideKernels : public testing::TestWithParam<WideForm> {
 protected:
  void SetUp() override {
    if (!form_available(GetParam())) GTEST_SKIP() << "this CPU cannot run the form";
  }
  WideForm form() const { return GetParam(); }
};

TEST_P(WideKernels, SingleByteClassScansFindTheFirstHit) {
  // One byte of the class at each position of a text of plain bytes (or of
  // near misses), found from every start before and at it.
  struct Probe {
    char hit;
    char filler;
  };
  const Probe probes[] = {{'\x80', 'a'},  {'\xFF', '\x7F'}, {' ', 'x'},     {'\t', '\x08'},
                          {'\r', '\x0E'}, {'@', '?'},       {'\n', '\x1F'}, {'\xC0', '\xBF'}};
  for (std::size_t len : kLengths) {
    for (const Probe& probe : probes) {
      for (std::size_t at = 0; at <= len; ++at) {
        const std::string text = with_piece(len, probe.filler, std::string(1, probe.hit), at);
        SCOPED_TRACE(testing::Message() << "len " << len << " at " << at << " byte "
                                        << static_cast<int>(static_cast<unsigned char>(probe.hit)));
        const auto* u = reinterpret_cast<const unsigned char*>(text.data());
        ASSERT_EQ(ascii_prefix_length(form(), text),
                  plain_find(text, 0, [&](std::size_t i) { return u[i] >= 0x80; }));
        for (std::size_t from : {std::size_t{0}, at > 0 ? at - 1 : 0, at, std::min(at + 1, len)}) {
          ASSERT_EQ(find_ascii_space_or(form(), text, from, '@'),
                    plain_find(text, from, [&](std::size_t i) {
                      return plain_space(text[i]) || text[i] == '@';
                    }));
          ASSERT_EQ(find_either(form(), text, from, '@', '\n'),
                    plain_find(text, from,
                               [&](std::size_t i) { return text[i] == '@' || text[i] == '\n'; }));
          ASSERT_EQ(find_byte_at_least(form(), text, from, 0xC0),
                    plain_find(text, from, [&](std::size_t i) { return u[i] >= 0xC0; }));
          ASSERT_EQ(find_byte_at_least(form(), text, from, 0x80),
                    plain_find(text, from, [&](std::size_t i) { return u[i] >= 0x80; }));
        }
      }
    }
  }
}

TEST_P(WideKernels, FirstUnsqueezedSpaceSeesPairsAcrossBlockEdges) {
  // A doubled space or a control whitespace byte at every position of a
  // text of words and single spaces; the pair may straddle a block edge.
  const std::string defects[] = {"  ", " \t", "\n", "\v", " \r"};
  for (std::size_t len : kLengths) {
    std::string base;
    for (std::size_t i = 0; i < len; ++i) base.push_back(i % 4 == 3 ? ' ' : 'w');
    if (!base.empty() && base.back() == ' ') base.back() = 'w';
    for (const std::string& defect : defects) {
      for (std::size_t at = 0; at <= len; ++at) {
        std::string text = base;
        for (std::size_t k = 0; k < defect.size() && at + k < len; ++k) text[at + k] = defect[k];
        const std::size_t want = plain_find(text, 0, [&](std::size_t i) {
          if (text[i] != ' ') return plain_space(text[i]);
          return i + 1 < text.size() && plain_space(text[i + 1]);
        });
        ASSERT_EQ(first_unsqueezed_space(form(), text), want) << "len " << len << " at " << at;
      }
    }
  }
}

TEST_P(WideKernels, NeedleSearchesFindTheOneHitPastFalseStarts) {
  // Filler made of the needle's first byte (so every block is full of
  // candidates), one full needle at each position, found from every start.
  const std::string_view needles[] = {"<?php", "ch", "chr", "\xEF\xBB\xBF", "<title", "aaab"};
  for (std::size_t len : kLengths) {
    for (std::string_view needle : needles) {
      for (std::size_t at = 0; at <= len; ++at) {
        const std::string text = with_piece(len, needle[0], needle, at);
        SCOPED_TRACE(testing::Message() << "len " << len << " at " << at << " needle " << needle);
        for (std::size_t from : {std::size_t{0}, at > 0 ? at - 1 : 0, at, at + 1, len + 1}) {
          ASSERT_EQ(find_bytes(form(), text, needle, from),
                    std::string_view(text).find(needle, from))
              << from;
          ASSERT_EQ(find_ascii_icase(form(), text, needle, from), plain_icase(text, needle, from))
              << from;
        }
        const bool here = std::string_view(text).find(needle) != npos;
        ASSERT_EQ(contains_any_bytes(form(), text, {"zz", needle}), here);
        ASSERT_EQ(contains_any_bytes(form(), text, {needle, "\xE9\x85\x8D", "zz", "yy"}), here);
      }
    }
  }
}

TEST_P(WideKernels, CaseFoldingMatchesLettersOnlyAtEveryPosition) {
  // The needle in mixed case at each position is found; bytes that equal a
  // letter after setting bit 0x20 but are not letters ('@' for '`', 0x1C
  // for '<' is no letter) must not match.
  for (std::size_t len : kLengths) {
    for (std::size_t at = 0; at <= len; ++at) {
      const std::string hit = with_piece(len, 'x', "<TiTlE", at);
      const std::string near = with_piece(len, 'x', "\x1CtItLe", at);
      ASSERT_EQ(find_ascii_icase(form(), hit, "<title", 0), plain_icase(hit, "<title", 0))
          << len << " " << at;
      ASSERT_EQ(find_ascii_icase(form(), near, "<title", 0), npos) << len << " " << at;
      const std::string at_sign = with_piece(len, 'x', "@@", at);
      ASSERT_EQ(find_ascii_icase(form(), at_sign, "``", 0), npos) << len << " " << at;
    }
  }
}

TEST_P(WideKernels, RandomTextsAgreeWithPlainLoops) {
  // Dense random texts over the bytes the kernels look for, their near
  // misses and high bytes, from every start.
  const std::string alphabet =
      std::string("ab cChHrR<?pP@\t\n\v\f\r\x08\x0E\x1F\x80\xBF\xC0\xE5\xFF") + '\0';
  const std::string_view needles[] = {"ch", "chr", "<?p", "\xE5\x80"};
  std::mt19937 rng(17);
  for (int round = 0; round < 300; ++round) {
    const std::size_t len = rng() % 260;
    std::string text;
    for (std::size_t i = 0; i < len; ++i)
      text.push_back(rng() % 3 == 0 ? 'x' : alphabet[rng() % alphabet.size()]);
    SCOPED_TRACE(testing::Message() << "round " << round << " len " << len);
    const auto* u = reinterpret_cast<const unsigned char*>(text.data());
    ASSERT_EQ(ascii_prefix_length(form(), text),
              plain_find(text, 0, [&](std::size_t i) { return u[i] >= 0x80; }));
    ASSERT_EQ(first_unsqueezed_space(form(), text), plain_find(text, 0, [&](std::size_t i) {
                return text[i] != ' ' ? plain_space(text[i])
                                      : i + 1 < len && plain_space(text[i + 1]);
              }));
    for (std::size_t from = 0; from <= len; ++from) {
      ASSERT_EQ(find_ascii_space_or(form(), text, from, '?'),
                plain_find(text, from,
                           [&](std::size_t i) { return plain_space(text[i]) || text[i] == '?'; }));
      ASSERT_EQ(
          find_either(form(), text, from, 'c', '\0'),
          plain_find(text, from, [&](std::size_t i) { return text[i] == 'c' || text[i] == '\0'; }));
      ASSERT_EQ(find_byte_at_least(form(), text, from, 0xE5),
                plain_find(text, from, [&](std::size_t i) { return u[i] >= 0xE5; }));
      for (std::string_view needle : needles) {
        ASSERT_EQ(find_bytes(form(), text, needle, from),
                  std::string_view(text).find(needle, from));
        ASSERT_EQ(find_ascii_icase(form(), text, needle, from), plain_icase(text, needle, from));
      }
    }
    const std::string_view sv(text);
    ASSERT_EQ(contains_any_bytes(form(), text, {"\xE5\x80", "<?", "hR"}),
              sv.find("\xE5\x80") != npos || sv.find("<?") != npos || sv.find("hR") != npos);
  }
}

TEST_P(WideKernels, ByteMarksOfWholeAndPartBlocks) {
  // The marks of a block of each length up to 64, with and without
  // whitespace, for random blocks; with NUL as a wanted byte, bytes past a
  // short block's end must not be marked.
  const std::string alphabet = std::string("ab @'\"\t\n\v\f\r\x08\x0E\x1F\x80") + '\0';
  const std::pair<char, char> wanted[] = {{'\'', '"'}, {'\0', '@'}};
  std::mt19937 rng(5);
  for (int round = 0; round < 500; ++round) {
    std::string block;
    for (int i = 0; i < 64; ++i) block.push_back(alphabet[rng() % alphabet.size()]);
    const std::size_t len = round % 2 == 0 ? 64 : rng() % 65;
    for (const auto& [a, b] : wanted) {
      for (bool space : {false, true}) {
        std::uint64_t want = 0;
        for (std::size_t i = 0; i < len; ++i) {
          const char c = block[i];
          if ((space && plain_space(c)) || c == a || c == b) want |= std::uint64_t{1} << i;
        }
        ASSERT_EQ(byte_marks(form(), block.data(), len, space, a, b), want)
            << "round " << round << " len " << len << " space " << space;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, WideKernels,
                         testing::Values(WideForm::scalar, WideForm::sse2, WideForm::avx2),
                         [](const testing::TestParamInfo<WideForm>& info) {
                           switch (info.param) {
                             case WideForm::scalar:
                               return std::string("Scalar");
                             case WideForm::sse2:
                               return std::string("Sse2");
                             case WideForm::avx2:
                               return std::string("Avx2");
                           }
                           return std::string("Unknown");
                         });

}  // namespace
}  // namespace tarnwick::utils::detail
