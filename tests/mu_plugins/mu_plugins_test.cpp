/*
 * Checks how a file's place below a mu-plugins directory raises the size up to which it is
 * scanned. The path test decides whether the caps apply at all; admission, the scan limit and the
 * oversize band then have to agree on the same boundaries. Sizes are tried at a cap and one byte
 * above it.
 */
#include "mu_plugins/mu_plugins.hpp"

#include <gtest/gtest.h>

namespace tarnwick::mu_plugins {
namespace {

// A whole directory name must match, with its exact case, and a relative path counts too.
TEST(MuPlugins, UnderMuPluginsLooksAtParentComponentsOnly) {
  EXPECT_TRUE(is_under_mu_plugins("/w/wp-content/mu-plugins/a.php"));
  EXPECT_TRUE(is_under_mu_plugins("/w/mu-plugins/deep/er/a.php"));
  EXPECT_TRUE(is_under_mu_plugins("mu-plugins/a.php"));
  EXPECT_FALSE(is_under_mu_plugins("/w/mu-plugins"));  // the file itself
  EXPECT_FALSE(is_under_mu_plugins("mu-plugins"));
  EXPECT_FALSE(is_under_mu_plugins("/w/MU-plugins/a.php"));
  EXPECT_FALSE(is_under_mu_plugins("/w/mu-plugins-old/a.php"));
}

TEST(MuPlugins, AdmitsAboveTheOrdinaryLimitWithinItsCaps) {
  struct Case {
    const char* path;
    uint64_t size;
    uint64_t max;
    bool admitted;
  };
  // A maximum of 0 leaves admission to the caps. The PHP cap needs a real .php extension in either
  // case: .phps, or a file named just ".php", gets the lower cap.
  const Case cases[] = {
      {"/w/mu-plugins/a.PHP", kPhpCap, 0, true},
      {"/w/mu-plugins/a.PHP", kPhpCap + 1, 0, false},
      {"/w/mu-plugins/a.js", kAnyExtensionCap, 0, true},
      {"/w/mu-plugins/a.js", kAnyExtensionCap + 1, 0, false},
      {"/w/mu-plugins/a.phps", kAnyExtensionCap + 1, 0, false},
      {"/w/mu-plugins/.php", kAnyExtensionCap + 1, 0, false},
      {"/w/plugins/a.php", 2000000, 0, false},
      // The ordinary limit still admits what it covers, anywhere.
      {"/w/plugins/a.php", 2000000, 2000000, true},
      {"/w/mu-plugins/a.js", kPhpCap, kPhpCap, true},
      {"/w/mu-plugins/a.js", kPhpCap + 1, kPhpCap, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(admits(c.path, c.size, c.max), c.admitted) << c.path << " " << c.size;
  }
}

TEST(MuPlugins, ScanLimitAndOversizeBandAgreeWithAdmission) {
  struct Case {
    const char* path;
    uint64_t max;
    uint64_t limit;
  };
  // Below mu-plugins the larger of the ordinary limit and the cap wins; elsewhere the ordinary
  // limit stands.
  const Case limits[] = {
      {"/w/mu-plugins/a.js", 1000, kAnyExtensionCap},
      {"/w/mu-plugins/a.js", kAnyExtensionCap + 5, kAnyExtensionCap + 5},
      {"/w/plugins/a.js", 1000, 1000},
  };
  for (const auto& c : limits) {
    EXPECT_EQ(scan_size_limit(c.path, c.max), c.limit) << c.path << " " << c.max;
  }
  // The band is open below and closed above: larger than the general cap, up to and including the
  // PHP cap.
  EXPECT_FALSE(is_oversize_php("/w/mu-plugins/a.php", kAnyExtensionCap));
  EXPECT_TRUE(is_oversize_php("/w/mu-plugins/a.Php", kAnyExtensionCap + 1));
  EXPECT_TRUE(is_oversize_php("/w/mu-plugins/a.php", kPhpCap));
  EXPECT_FALSE(is_oversize_php("/w/mu-plugins/a.php", kPhpCap + 1));
  EXPECT_FALSE(is_oversize_php("/w/mu-plugins/a.js", kAnyExtensionCap + 1));
  EXPECT_FALSE(is_oversize_php("/w/other/a.php", kAnyExtensionCap + 1));
}

}  // namespace
}  // namespace tarnwick::mu_plugins
