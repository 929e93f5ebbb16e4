#include "scanner/normalize/unicode_text.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "scanner/normalize/normalize.hpp"

namespace {

namespace nd = tarnwick::scanner::normalize::detail;

// The trim spelled character by character, without the ASCII shortcut:
// decode from the front while the character is White_Space; from the end,
// step back to the lead byte (at most three continuation bytes) and drop the
// character while it is whole and White_Space.
std::string_view reference_trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto ch = nd::decode_utf8_at(text, begin);
    if (!ch || !nd::is_white_space(ch->code_point)) break;
    begin += ch->length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    std::size_t start = end - 1;
    while (start > begin && end - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
      --start;
    }
    const auto ch = nd::decode_utf8_at(text, start);
    if (!ch || start + ch->length != end || !nd::is_white_space(ch->code_point)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

TEST(TrimWhiteSpace, AsciiWhiteSpaceIsTabToCrAndSpace) {
  // The trim's ASCII shortcut relies on this reading of the property.
  for (char32_t c = 0; c < 0x80; ++c) {
    EXPECT_EQ(nd::is_white_space(c), c == ' ' || (c >= '\t' && c <= '\r'))
        << static_cast<unsigned>(c);
  }
}

TEST(TrimWhiteSpace, AgreesWithACharacterWalk) {
  const std::string pieces[] = {" ",   "\t",  "\n", "\v", "\f", "\r", "\x1C", "a", "&", ";",
                                "\xC2\x85", "\xC2\xA0", "\xE3\x80\x80", "\xE2\x80\xA8", "\xC3\xA9",
                                "\x80", "\xC2", "\xE3\x80", "\xF0\x9F\x98\x80"};
  std::mt19937 rng(5);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int parts = static_cast<int>(rng() % 8);
    for (int k = 0; k < parts; ++k) text += pieces[rng() % std::size(pieces)];
    SCOPED_TRACE(text);
    const std::string_view got = tarnwick::scanner::normalize::trim_white_space(text);
    const std::string_view want = reference_trim(text);
    ASSERT_EQ(got, want);
    ASSERT_EQ(got.data(), want.data());
  }
}

}  // namespace
