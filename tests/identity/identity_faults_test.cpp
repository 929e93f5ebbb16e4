// The identity record when the system gets in the way of reading it.
#include <gtest/gtest.h>

#include <cerrno>

#include "identity/identity.hpp"
#include "support/files.hpp"
#include "support/log_lines.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::identity {
namespace {

using utils::sys::Call;
using utils::sys::FaultEnv;
using utils::sys::FaultRule;
using utils::sys::ScopedDefaultEnv;

TEST(IdentityFaults, ReadFailuresGiveNoRecordAndShortReadsStillParse) {
  test_support::TempDir dir;
  // The file is written through the ordinary helper before any fault is in force, so the faults
  // below can touch only the load and not the setting-up.
  const std::string path =
      test_support::write_file(dir.file("identity.json"), R"({"server_id": "srv-1", "n": 2})");
  struct Case {
    const char* name;
    FaultRule rule;
    // Interrupted and two-byte reads must still load: EINTR or a count shorter than asked for is
    // no failure, so reading has to go on until the whole file is in.
    bool loads;
    const char* logged;  // warning text expected when it does not load
  } cases[] = {
      {"refused", {.call = Call::Open, .err = EACCES}, false, "Permission denied"},
      {"read error", {.call = Call::Read, .err = EIO, .skip = 1}, false, "Input/output error"},
      {"interrupted", {.call = Call::Read, .err = EINTR, .times = 2}, true, ""},
      {"two-byte reads", {.call = Call::Read, .max_bytes = 2}, true, ""},
  };
  for (const auto& c : cases) {
    // A fresh environment for each case keeps one case's rule out of the next.
    FaultEnv env;
    env.add(c.rule);
    ScopedDefaultEnv scoped(env);
    test_support::LogLines log;
    const auto record = IdentityRecord::load_from(path);
    EXPECT_EQ(record.has_value(), c.loads) << c.name;
    if (record) {
      // This must be an ASSERT, since the line after it dereferences the pointer.
      ASSERT_NE(record->find("server_id"), nullptr) << c.name;
      EXPECT_EQ(*record->find("server_id"), "srv-1") << c.name;
    } else {
      EXPECT_TRUE(log.has(c.logged)) << c.name << ": " << log.all();
    }
  }
}

}  // namespace
}  // namespace tarnwick::identity
