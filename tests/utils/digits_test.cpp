/*
 * Runs parse_plus_digits_u64 over a table that pairs each text with the value wanted, or with
 * nullopt where the whole text must be refused.
 */
#include "utils/digits.hpp"

#include <gtest/gtest.h>

namespace tarnwick::utils {
namespace {

TEST(PlusDigits, AcceptsOnlyAnOptionalPlusThenDigits) {
  struct Case {
    const char* text;
    std::optional<uint64_t> want;
  };
  const Case cases[] = {
      {"0", 0},
      {"42", 42},
      {"+42", 42},
      {"007", 7},
      {"18446744073709551615", UINT64_MAX},
      {"+18446744073709551615", UINT64_MAX},
      {"18446744073709551616", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"++1", std::nullopt},
      {"-1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1_000", std::nullopt},
      {"0x10", std::nullopt},
      {"1e3", std::nullopt},
      {"\xd9\xa1", std::nullopt},  // a non-ASCII digit
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_plus_digits_u64(c.text), c.want) << '"' << c.text << '"';
  }
  // Compiles only while the parser can run in a constant expression, so a change that drops this
  // breaks the build.
  static_assert(parse_plus_digits_u64("+12") == 12);
}

}  // namespace
}  // namespace tarnwick::utils
