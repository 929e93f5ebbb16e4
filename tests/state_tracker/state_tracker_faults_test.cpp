// The trace through the environment's fault form: refused output
// directories, and durations read from a manual clock.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "state_tracker/state_tracker.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::state_tracker {
namespace {

using utils::sys::Call;
using utils::sys::FaultEnv;
using utils::sys::ScopedDefaultEnv;

// Drives a tracker through an injected environment, so that a refused directory and the passing of
// time are both under the test's control. `ScopedDefaultEnv` installs the `FaultEnv` before the
// tracker is built, and the tracker is declared last, so it is destroyed while that environment is
// still in place.
TEST(StateTrackerFaults, AnOutputDirectoryThatCannotBeMadeIsReportedNotWritten) {
  test_support::TempDir tmp;
  FaultEnv env;
  env.fail(Call::Mkdir, EACCES);
  ScopedDefaultEnv scoped(env);
  std::string err;
  StateTracker t((tmp.path() / "trace").string(), [&](std::string_view s) {
    err.append(s);
    return true;
  });
  EXPECT_FALSE(t.output_dir().has_value());
  t.start_state("scan");
  t.end_state();
  t.finalize();
  // The trace calls go on working without a directory; only the closing line changes.
  EXPECT_NE(err.find("State trace not written to disk (output path rejected)."), std::string::npos)
      << err;
  EXPECT_EQ(err.find("State trace written to:"), std::string::npos) << err;
}

TEST(StateTrackerFaults, DurationsComeFromTheEnvironmentsClock) {
  test_support::TempDir tmp;
  FaultEnv env;
  ScopedDefaultEnv scoped(env);
  StateTracker t(tmp.file("trace"), [](std::string_view) { return true; });
  t.start_state("discovery");
  env.clock().advance_ns(1'500'000'000);
  t.start_file("/site/a.php");
  env.clock().advance_ns(250'000'000);
  t.end_file();
  t.end_state();
  const auto& done = t.finished();
  ASSERT_EQ(done.count("discovery"), 1U);
  const StateTiming& timing = done.at("discovery");
  // The state spans its file: 1.5 s before the file starts and 0.25 s within it. Both values are
  // exact in binary, so no rounding enters the sum.
  EXPECT_DOUBLE_EQ(timing.duration, 1.75);
  ASSERT_EQ(timing.files.size(), 1U);
  EXPECT_DOUBLE_EQ(timing.files[0].duration, 0.25);
}

}  // namespace
}  // namespace tarnwick::state_tracker
