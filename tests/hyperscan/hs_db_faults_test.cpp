// Loading a database file when the system refuses part of the work: each
// refusal is an error naming the file, never an empty database.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "hyperscan/hyperscan.hpp"
#include "support/files.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::hyperscan {
namespace {

using utils::sys::Call;
using utils::sys::FaultEnv;
using utils::sys::FaultRule;
using utils::sys::ScopedDefaultEnv;

TEST(HsDbFaults, RefusedOpenMapOrReadIsAnError) {
  test_support::TempDir dir;
  // Neither an image nor a serialised database: the loader maps it, finds no
  // image, and reads it whole to try deserialising.
  const std::string path = test_support::write_file(dir.file("hs.db"), std::string(4096, 'x'));
  struct Case {
    const char* name;
    FaultRule rule;
    const char* want;  // outer message of the error
  } cases[] = {
      {"open", {.call = Call::Open, .err = EACCES}, "Failed to open "},
      {"metadata", {.call = Call::Fstat, .err = EIO}, "Failed to read metadata for "},
      {"map", {.call = Call::Mmap, .err = ENOMEM}, "Failed to mmap "},
      {"read", {.call = Call::Pread, .err = EIO, .skip = 1}, "Failed to read "},
  };
  for (const auto& c : cases) {
    FaultEnv env;
    env.add(c.rule);
    // A short first read forces a second one, which the "read" case fails.
    env.short_transfer(Call::Pread, 100);
    ScopedDefaultEnv scoped(env);
    auto db = HsDb::load_from_file(path);
    ASSERT_FALSE(db) << c.name;
    EXPECT_EQ(db.error().message(), c.want + path) << c.name;
  }
  // Without faults the same file is no database: null, not an error.
  auto plain = HsDb::load_from_file(path);
  ASSERT_TRUE(plain) << plain.error().full();
  EXPECT_EQ(*plain, nullptr);
}

}  // namespace
}  // namespace tarnwick::hyperscan
