// The pattern cache file when the system refuses to store or read it.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "signatures/cache.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::signatures {
namespace {

using utils::sys::Call;
using utils::sys::FaultEnv;
using utils::sys::ScopedDefaultEnv;

// Runs the cache writer and reader under a FaultEnv that makes chosen system calls fail or fall
// short, installed for the lifetime of a ScopedDefaultEnv. One small CacheData value feeds both
// tests: the first checks which error a refused call turns into, the second that interrupted and
// partial reads still yield the full text. The FaultEnv is declared before its scope, so it
// outlives the installation.
cache::CacheData sample() {
  cache::CacheData d;
  d.flex_db_she = {"~a~msi"};
  d.hash = std::string(64, 'c');
  return d;
}

TEST(CacheFaults, EachRefusedStepOfTheWriteIsItsOwnError) {
  struct Case {
    const char* name;
    Call call;
    int err;
    const char* want;
    const char* cause;
  } cases[] = {
      {"full disk", Call::Write, ENOSPC, "Failed to write cache file", "No space left on device"},
      {"mode refused", Call::Chmod, EPERM, "Failed to set cache file permissions",
       "Operation not permitted"},
  };
  for (const auto& c : cases) {
    test_support::TempDir dir;
    FaultEnv env;
    env.fail(c.call, c.err);
    ScopedDefaultEnv scoped(env);
    const auto st = cache::write_cache_file(dir.file("m.cache.db"), sample());
    ASSERT_FALSE(st) << c.name;
    EXPECT_EQ(st.error().message(), c.want) << c.name;
    EXPECT_NE(st.error().full().find(c.cause), std::string::npos) << st.error().full();
  }
}

TEST(CacheFaults, AnInterruptedReadStillGivesTheWholeCache) {
  test_support::TempDir dir;
  const std::string path = dir.file("m.cache.db");
  // Written before the faulty environment is installed, so the file on disk is whole and just the
  // read meets the faults.
  ASSERT_TRUE(cache::write_cache_file(path, sample()));
  FaultEnv env;
  env.interrupt(Call::Read, 2);
  env.short_transfer(Call::Read, 7);
  ScopedDefaultEnv scoped(env);
  const auto text = cache::read_cache_text(path);
  ASSERT_TRUE(text) << text.error().full();
  EXPECT_EQ(*text, cache::serialize_cache_data(sample()));
  // Added while the scope is already open, so the installed environment has to see later changes
  // to env.
  env.fail(Call::Open, EACCES);
  EXPECT_FALSE(cache::read_cache_text(path));
}

}  // namespace
}  // namespace tarnwick::signatures
