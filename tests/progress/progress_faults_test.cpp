// The console line through the environment: its clock, and writes to the
// terminal that come back short or interrupted.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "progress/progress.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::progress {
namespace {

using utils::sys::Call;
using utils::sys::FaultEnv;
using utils::sys::ScopedDefaultEnv;

// A raw-mode pseudo-terminal: the slave side for the program, the master
// side to read back what it wrote.
struct RawPty {
  int master = -1;
  int slave = -1;
  RawPty() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
    slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    termios t{};
    if (slave >= 0 && tcgetattr(slave, &t) == 0) {
      cfmakeraw(&t);
      tcsetattr(slave, TCSANOW, &t);
    }
    fcntl(master, F_SETFL, O_NONBLOCK);
  }
  ~RawPty() {
    if (slave >= 0) ::close(slave);
    if (master >= 0) ::close(master);
  }
  std::string drain() const {
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(master, buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    return out;
  }
};

TEST(ProgressFaults, ShortAndInterruptedTerminalWritesStillDrawTheWholeLine) {
  RawPty pty;
  ASSERT_GE(pty.slave, 0);
  FaultEnv env;
  env.interrupt(Call::Write, 2);
  env.short_transfer(Call::Write, 5);
  ScopedDefaultEnv scoped(env);
  // The system clock of the progress display is the environment's: two
  // seconds pass on the manual clock without waiting.
  Progress p(200, false, Clock::system(), pty.slave);
  ASSERT_TRUE(p.console_on());
  p.reset_timer();
  env.clock().advance_ns(2'000'000'000);
  p.update_scan("/home/u/a.php");
  EXPECT_EQ(pty.drain(),
            "\r  0.5% [/home/u/a.php] 1 of 200. [Avg: 0.50 files/s Left: 6 m 38 s] [Mlw:0|0]");
  EXPECT_GT(env.calls(Call::Write), 10U);
}

TEST(ProgressFaults, AFailingTerminalStopsTheLineWithoutHanging) {
  RawPty pty;
  ASSERT_GE(pty.slave, 0);
  FaultEnv env;
  env.fail(Call::Write, EIO);
  ScopedDefaultEnv scoped(env);
  Progress p(200, false, Clock::system(), pty.slave);
  p.reset_timer();
  env.clock().advance_ns(2'000'000'000);
  p.update_scan("/home/u/a.php");
  EXPECT_EQ(pty.drain(), "");
  EXPECT_EQ(env.faults(Call::Write), 1U);
}

}  // namespace
}  // namespace tarnwick::progress
