/*
 * Checks which shared store path a set of settings leads to, by a table run through
 * use_shared_store and shared_store_path, and that close can be called with no reporter armed. The
 * chosen path is process-wide state that each row overwrites.
 */
#include "hash_verdicts/hash_verdicts.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace tarnwick::hash_verdicts {
namespace {

TEST(StoreChoice, Table) {
  struct Case {
    const char* label;
    const char* env_path;  // nullptr: unset
    bool dev_run;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {"production default", nullptr, false, "/run/tarnwick/hash-verdicts-seen-v1-26.bin"},
      {"blank variable is ignored", " \t", false, "/run/tarnwick/hash-verdicts-seen-v1-26.bin"},
      {"variable trimmed", "  /tmp/seen.bin\n", false, "/tmp/seen.bin"},
      {"variable wins in a development run", "/tmp/dev.bin", true, "/tmp/dev.bin"},
      {"development run without variable", nullptr, true, std::nullopt},
      {"development run with blank variable", "  ", true, std::nullopt},
  };
  for (const auto& c : cases) {
    // Built anew for each row, so a path set by one case cannot leak into a row whose variable is
    // unset.
    Settings settings;
    if (c.env_path) settings.seen_path = c.env_path;
    settings.development_run = c.dev_run;
    use_shared_store(settings);
    const auto got = shared_store_path();
    // Turned into text so that a missing path (nullopt) compares as a value too.
    EXPECT_EQ(got ? std::optional<std::string>(got->string()) : std::nullopt, c.want) << c.label;
  }
}

TEST(Close, WithoutReporterIsHarmless) {
  EXPECT_EQ(current(), nullptr);
  close();
  EXPECT_EQ(current(), nullptr);
  EXPECT_FALSE(ENABLED.load());
  close();  // a second call at exit is harmless too
  EXPECT_EQ(current(), nullptr);
}

}  // namespace
}  // namespace tarnwick::hash_verdicts
