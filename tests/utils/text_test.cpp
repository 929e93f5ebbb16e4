#include "utils/text.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "utils/hex.hpp"

namespace tarnwick::utils {
namespace {

using namespace std::string_literals;

TEST(StripBom, Table) {
  struct Case {
    std::string in;
    std::string want;
    bool borrowed;
  };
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
    EXPECT_EQ(out.view(), c.want) << hex::encode(
        std::span(reinterpret_cast<const std::uint8_t*>(c.in.data()), c.in.size()));
    EXPECT_EQ(out.is_borrowed(), c.borrowed);
  }
}

TEST(StripBom, Utf8MarkNarrowsTheViewWithoutCopy) {
  const std::string in = "\xEF\xBB\xBF<?php";
  const BytesView out = strip_bom_and_convert(in);
  EXPECT_EQ(out.view().data(), in.data() + 3);
}

TEST(NormalizeLineEndings, Table) {
  struct Case {
    std::string in, want;
  };
  const Case cases[] = {
      {"a\r\nb\rc\r", "a\nb\nc\n"}, {"\r\r\n", "\n\n"},     {"\n\r", "\n\n"}, {"\r", "\n"},
      {"x\0\ry"s, "x\0\ny"s},       {"no cr\n", "no cr\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(normalize_line_endings(c.in).view(), c.want);
}

TEST(NormalizeLineEndings, InputWithoutCrIsNotCopied) {
  const std::string in = "line\nline\n";
  const BytesView out = normalize_line_endings(in);
  EXPECT_TRUE(out.is_borrowed());
  EXPECT_EQ(out.view().data(), in.data());
  EXPECT_FALSE(normalize_line_endings("a\r").is_borrowed());
}

TEST(TrimUnicodeWhitespace, TrimsMultiByteSpacesButNotInnerOnes) {
  EXPECT_EQ(trim_unicode_whitespace("\xE2\x80\x83 a b\t\xC2\xA0"), "a b");
  EXPECT_EQ(trim_unicode_whitespace("\xC2"), "\xC2");  // a lone lead byte stays
  EXPECT_EQ(trim_unicode_whitespace(" \v\f "), "");
}

TEST(Hex, EncodeDigestSizedArrays) {
  std::array<std::uint8_t, 20> sha1{};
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
    EXPECT_EQ(hex::decode_into(c.in, buf), c.want.has_value()) << c.in;
    if (c.want) EXPECT_EQ(buf, *c.want) << c.in;
    Bytes longer(c.in.size() / 2 + 1);
    EXPECT_FALSE(hex::decode_into(c.in, longer)) << c.in;
  }
}

TEST(Hex, RoundTripsEveryByte) {
  std::vector<std::uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(hex::decode(hex::encode(all)), all);
}

}  // namespace
}  // namespace tarnwick::utils
