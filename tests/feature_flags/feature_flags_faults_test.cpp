// Flags read through a system that fails or interrupts the reads.
#include <gtest/gtest.h>

#include <cerrno>

#include "feature_flags/feature_flags.hpp"
#include "support/files.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::feature_flags {
namespace {

using utils::sys::Call;
using utils::sys::FaultEnv;
using utils::sys::FaultRule;
using utils::sys::ScopedDefaultEnv;

// A failed open or read must look like a file without flags, while an interrupted read is tried
// again and three-byte reads are joined until the text is whole. The "no fault" row puts its rule
// on Kill, which reading a file does not use.
TEST(FeatureFlagsFaults, AnUnreadableFileGivesEmptyTablesAndInterruptionsDoNot) {
  test_support::TempDir dir;
  const std::string path = test_support::write_file(
      dir.file("flags.json"), R"({"fast_path": true, "other": 0})");
  struct Case {
    const char* name;
    FaultRule rule;
    bool read;
  } cases[] = {
      {"no fault", {.call = Call::Kill, .err = EPERM}, true},
      {"refused", {.call = Call::Open, .err = EACCES}, false},
      {"read error", {.call = Call::Read, .err = EIO}, false},
      {"interrupted", {.call = Call::Read, .err = EINTR, .times = 1}, true},
      {"short reads", {.call = Call::Read, .max_bytes = 3}, true},
  };
  for (const auto& c : cases) {
    FaultEnv env;
    env.add(c.rule);
    // Declared after env, so it is destroyed first and the default never refers to a dead
    // environment.
    ScopedDefaultEnv scoped(env);
    const FlagState state = load_state(path);
    // Counts the entry itself, so no default value can hide an empty table.
    EXPECT_EQ(state.flags.count("fast_path"), c.read ? 1U : 0U) << c.name;
  }
}

}  // namespace
}  // namespace tarnwick::feature_flags
