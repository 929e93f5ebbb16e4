// Process statistics when the system refuses some of the /proc files.
#include <gtest/gtest.h>

#include <cerrno>

#include "proc_stats/proc_stats.hpp"
#include "support/log_lines.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::proc_stats {
namespace {

using utils::sys::Call;
using utils::sys::FaultEnv;
using utils::sys::ScopedDefaultEnv;

TEST(ProcStatsFaults, ARefusedStatusFileGivesZeroPeakAndAWarningOnly) {
  FaultEnv env;
  env.fail_path(Call::Open, "/status", EACCES);
  ScopedDefaultEnv scoped(env);
  test_support::LogLines log;
  const ProcStats stats = ProcStats::collect_from(ProcSource{"/proc/self", 100, 4096});
  EXPECT_EQ(stats.mem_peak, 0U);
  EXPECT_EQ(stats.vmhwm, 0U);
  EXPECT_EQ(log.count("Cannot read /proc/self/status"), 1U) << log.all();
  // The other files were read: this process has used some CPU and memory.
  EXPECT_GT(stats.utime + stats.stime + stats.rchar, 0U);
  EXPECT_GT(stats.rss_anon, 0U);  // from statm instead
}

TEST(ProcStatsFaults, ARefusedTickRateQueryIsPassedOnForTheFallback) {
  FaultEnv env;
  env.fail(Call::Sysconf, EINVAL);
  ScopedDefaultEnv scoped(env);
  EXPECT_LE(ProcSource::current().clock_ticks, 0);
}

}  // namespace
}  // namespace tarnwick::proc_stats
