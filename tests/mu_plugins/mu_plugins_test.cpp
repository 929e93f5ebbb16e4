#include "mu_plugins/mu_plugins.hpp"

#include <gtest/gtest.h>

namespace tarnwick::mu_plugins {
namespace {

TEST(MuPlugins, UnderMuPluginsLooksAtParentComponentsOnly) {
  EXPECT_TRUE(is_under_mu_plugins("/w/wp-content/mu-plugins/a.php"));
  EXPECT_TRUE(is_under_mu_plugins("/w/mu-plugins/deep/er/a.php"));
  EXPECT_TRUE(is_under_mu_plugins("mu-plugins/a.php"));
  EXPECT_FALSE(is_under_mu_plugins("/w/mu-plugins"));  // the file itself
  EXPECT_FALSE(is_under_mu_plugins("mu-plugins"));
  EXPECT_FALSE(is_under_mu_plugins("/w/MU-plugins/a.php"));
  EXPECT_FALSE(is_under_mu_plugins("/w/mu-plugins-old/a.php"));
}

TEST(MuPlugins, AdmitsOverCutoffWithinItsCaps) {
  struct Case {
    const char* path;
    uint64_t size;
    bool admitted;
  };
  const Case cases[] = {
      {"/w/mu-plugins/a.PHP", kPhpCap, true},
      {"/w/mu-plugins/a.PHP", kPhpCap + 1, false},
      {"/w/mu-plugins/a.js", kAnyExtensionCap, true},
      {"/w/mu-plugins/a.js", kAnyExtensionCap + 1, false},
      {"/w/mu-plugins/a.phps", kAnyExtensionCap + 1, false},
      {"/w/plugins/a.php", 2000000, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(admits_over_cutoff(c.path, c.size), c.admitted) << c.path << " " << c.size;
  }
}

}  // namespace
}  // namespace tarnwick::mu_plugins
