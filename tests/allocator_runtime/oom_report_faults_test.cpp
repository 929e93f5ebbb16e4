// The out-of-memory report written through a standard error that takes a
// few bytes at a time and is interrupted: every line still arrives whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "allocator_runtime/oom_report.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::allocator_runtime {
namespace {

using utils::sys::Call;
using utils::sys::FaultEnv;
using utils::sys::ScopedDefaultEnv;

std::string report_through(FaultEnv& env) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  detail::OomFigures f;
  f.allocated = 3 * 1048576;
  f.limit = 1ull << 30;
  f.requested = 77;
  {
    ScopedDefaultEnv scoped(env);
    detail::write_oom_report(fds[1], f);
  }
  ::close(fds[1]);
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  return out;
}

TEST(OomReportFaults, ShortAndInterruptedWritesStillGiveTheWholeReport) {
  FaultEnv plain;
  const std::string want = report_through(plain);
  ASSERT_NE(want.find("Allocated: 3MB, Limit: 1024MB, Requested: 77 bytes\n"), std::string::npos);

  FaultEnv choppy;
  choppy.interrupt(Call::Write, 3);
  choppy.short_transfer(Call::Write, 3);
  EXPECT_EQ(report_through(choppy), want);
  EXPECT_GT(choppy.calls(Call::Write), plain.calls(Call::Write) * 3);

  // A standard error that fails loses the report but never hangs.
  FaultEnv broken;
  broken.fail(Call::Write, EBADF);
  EXPECT_EQ(report_through(broken), "");
}

}  // namespace
}  // namespace tarnwick::allocator_runtime
