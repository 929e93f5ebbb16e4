// The one base64 encoder and strict decoder: round trips at every padding
// length, and the first fault of non-canonical text named.
#include "utils/base64.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick::utils {
namespace {

TEST(Base64, RoundTripsAtEveryPaddingLength) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},         {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},   {std::string("\xff\x00\xfe", 3), "/wD+"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64_encode(bytes), text);
    const auto back = base64_decode_strict(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(*back, bytes);
  }
}

TEST(Base64, StrictDecoderNamesTheFirstFault) {
  const std::pair<std::string, std::string> cases[] = {
      {"Zg=", "Invalid input length"},
      {"Zg==Zg==", "Invalid padding"},
      {"Z=g=", "Invalid padding"},
      {"Zm9v!A==", "Invalid symbol 33, offset 4."},
      {"Zh==", "Invalid last symbol 104, offset 1."},
      {"Zm9=", "Invalid last symbol 57, offset 2."},
  };
  for (const auto& [text, error] : cases) {
    const auto decoded = base64_decode_strict(text);
    ASSERT_FALSE(decoded) << text;
    EXPECT_EQ(decoded.error(), error) << text;
  }
}

}  // namespace
}  // namespace tarnwick::utils
