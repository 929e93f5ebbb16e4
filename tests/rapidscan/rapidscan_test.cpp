/*
 * Checks the text forms of the rescan mode: names in either case and the digits 0 to 2 parse to a
 * mode, other text gives an error, and each mode displays as its upper-case name.
 */
#include "rapidscan/rapidscan.hpp"

#include <gtest/gtest.h>

namespace tarnwick::rapidscan {
namespace {

TEST(RescanMode, FromTextUpperCasesWithoutTrimming) {
  const std::vector<std::pair<std::string, RescanMode>> accepted = {
      {"NONE", RescanMode::None},       {"none", RescanMode::None},
      {"0", RescanMode::None},          {"All", RescanMode::All},
      {"1", RescanMode::All},           {"suspicious", RescanMode::Suspicious},
      {"2", RescanMode::Suspicious},
  };
  for (const auto& [text, mode] : accepted) {
    auto r = RescanMode::from_text(text);
    ASSERT_TRUE(r) << text;
    EXPECT_EQ(*r, mode) << text;
  }
  // The message quotes the input as typed, so "every" is not upper-cased and stray spaces stay
  // visible.
  for (const std::string bad : {" ALL", "ALL ", "3", "", "every"}) {
    auto r = RescanMode::from_text(bad);
    ASSERT_FALSE(r) << bad;
    EXPECT_EQ(r.error().message(),
              "Invalid rescan mode '" + bad + "'. Valid values: NONE, ALL, SUSPICIOUS");
  }
}

TEST(RescanMode, Display) {
  EXPECT_EQ(RescanMode(RescanMode::None).display(), "NONE");
  EXPECT_EQ(RescanMode(RescanMode::All).display(), "ALL");
  // A mode built without a value is SUSPICIOUS, not NONE.
  EXPECT_EQ(RescanMode().display(), "SUSPICIOUS");
}

}  // namespace
}  // namespace tarnwick::rapidscan
