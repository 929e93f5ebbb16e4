#include "hash_verdicts/hash_verdicts.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace tarnwick::hash_verdicts {
namespace {

// Saves and restores the variables the store choice reads.
class StoreChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_dev_ = get("CTEST_INTERACTIVE_DEBUG_MODE");
    saved_path_ = get("HASH_VERDICTS_SEEN_PATH");
  }
  void TearDown() override {
    restore("CTEST_INTERACTIVE_DEBUG_MODE", saved_dev_);
    restore("HASH_VERDICTS_SEEN_PATH", saved_path_);
  }
  static std::optional<std::string> get(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  }
  static void restore(const char* name, const std::optional<std::string>& v) {
    if (v) {
      ::setenv(name, v->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  std::optional<std::string> saved_dev_, saved_path_;
};

TEST_F(StoreChoiceTest, Table) {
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
    restore("HASH_VERDICTS_SEEN_PATH",
            c.env_path ? std::optional<std::string>(c.env_path) : std::nullopt);
    restore("CTEST_INTERACTIVE_DEBUG_MODE",
            c.dev_run ? std::optional<std::string>("0") : std::nullopt);
    use_shared_store();
    const auto got = shared_store_path();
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
