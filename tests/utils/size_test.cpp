/*
 * Checks parse_size against a table of texts, then the fixed text and name of each error. K, M and
 * G multiply by powers of 1024 in either case, while B or no suffix leaves the number as it is.
 * White space is trimmed around the text but refused between the digits and the suffix.
 */
#include "utils/size.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tarnwick::utils {
namespace {

struct SizeCase {
  std::string text;
  // Comparing two expected values also compares their errors, so a text refused for the wrong
  // reason fails its row.
  std::expected<std::uint64_t, SizeParseError> want;
};

using E = SizeParseError;
std::unexpected<E> err(E e) { return std::unexpected(e); }

TEST(ParseSize, Table) {
  // Two limits give different errors. 18446744073709551616 is 2^64, so the digits alone do not fit
  // and the number is invalid. 17179869184G has digits that fit, 2^34, but times 2^30 it reaches
  // 2^64 and overflows, as does 2^54 with K.
  const SizeCase cases[] = {
      {"650K", 665'600},
      {"1M", 1'048'576},
      {"1G", 1'073'741'824},
      {"100M", 104'857'600},
      {"20M", 20'971'520},
      {"1048576", 1'048'576},
      {"1kb", 1024},
      {"1KB", 1024},
      {"1Kb", 1024},
      {" +1K ", 1024},
      {"\t1m\r\n", 1'048'576},
      {"\xC2\xA0"
       "2g"
       "\xC2\x85",
       2'147'483'648},  // NBSP and NEL are trimmed too
      {"\xE3\x80\x80"
       "3"
       "\xE2\x80\xA8",
       3},  // U+3000, U+2028
      {"10B", 10},
      {"10b", 10},
      {"0", 0},
      {"0K", 0},
      {"007", 7},
      {"18446744073709551615", UINT64_MAX},
      {"16G", 17'179'869'184},
      {"", err(E::Empty)},
      {"   \t\n", err(E::Empty)},
      {"B", err(E::InvalidNumber)},
      {"K", err(E::InvalidNumber)},
      {"KB", err(E::InvalidNumber)},
      {"+", err(E::InvalidNumber)},
      {"-", err(E::InvalidNumber)},
      {"+K", err(E::InvalidNumber)},
      {"-1", err(E::InvalidNumber)},
      {"1.5M", err(E::InvalidNumber)},
      {"10 K", err(E::InvalidNumber)},
      {"1T", err(E::InvalidNumber)},
      {"1e3", err(E::InvalidNumber)},
      {"++1", err(E::InvalidNumber)},
      {"1Bb", err(E::InvalidNumber)},
      {"1KK", err(E::InvalidNumber)},
      {"\xD9\xA1", err(E::InvalidNumber)},              // ARABIC-INDIC DIGIT ONE is not ASCII
      {"18446744073709551616", err(E::InvalidNumber)},  // the digits overflow
      {"17179869184G", err(E::Overflow)},               // the multiplier overflows
      {"18014398509481984K", err(E::Overflow)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_size(c.text), c.want) << "input: \"" << c.text << "\"";
  }
}

TEST(ParseSize, ErrorTextsAndNames) {
  EXPECT_EQ(size_parse_error_text(E::Empty), "Empty size string");
  EXPECT_EQ(size_parse_error_text(E::InvalidNumber), "Invalid number in size string");
  EXPECT_EQ(size_parse_error_text(E::Overflow), "Size value overflow");
  EXPECT_EQ(size_parse_error_name(E::Empty), "Empty");
  EXPECT_EQ(size_parse_error_name(E::InvalidNumber), "InvalidNumber");
  EXPECT_EQ(size_parse_error_name(E::Overflow), "Overflow");
}

}  // namespace
}  // namespace tarnwick::utils
