// The host product's filter when its files cannot be read: the rule they
// hold is not applied, and the reason is logged.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "filters/corvane_filter.hpp"
#include "support/files.hpp"
#include "support/log_lines.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::filters {
namespace {

using utils::sys::Call;
using utils::sys::FaultEnv;
using utils::sys::ScopedDefaultEnv;

// A failing read must err towards scanning: with the pattern loaded old.bak is ignored, without it
// the verdict is Scan and the log carries the system's reason.
TEST(CorvaneFilterFaults, AnUnreadableAdminPatternIgnoresNothing) {
  test_support::TempDir root;
  test_support::write_file(root.file(std::string(kAdminPatternFile)), "\\.bak$\n");
  struct Case {
    const char* name;
    int err;  // 0: no fault
    HostVerdict want;
    const char* logged;
  } cases[] = {
      {"readable", 0, HostVerdict::IgnoredByAdminPattern, "Loaded admin pattern from av-admin.txt"},
      {"refused", EACCES, HostVerdict::Scan,
       "Could not read av-admin.txt: Permission denied (os error 13)"},
      {"read error", EIO, HostVerdict::Scan,
       "Could not read av-admin.txt: Input/output error (os error 5)"},
  };
  for (const auto& c : cases) {
    FaultEnv env;
    // The fault is tied to reads of this one file name, so other reads in the process go on as
    // usual.
    if (c.err != 0) env.fail_path(Call::Read, "av-admin.txt", c.err);
    ScopedDefaultEnv scoped(env);
    test_support::LogLines log;
    auto filter = CorvaneFilter::create(root.path());
    // The filter counts as enabled because the file exists, even if its content cannot be read.
    // The pattern is loaded by the first check, so the faults and the log capture must still be in
    // place there.
    ASSERT_TRUE(filter->enabled()) << c.name;
    EXPECT_EQ(filter->check("/home/u/old.bak"), c.want) << c.name;
    EXPECT_TRUE(log.has(c.logged)) << c.name << ": " << log.all();
  }
}

}  // namespace
}  // namespace tarnwick::filters
