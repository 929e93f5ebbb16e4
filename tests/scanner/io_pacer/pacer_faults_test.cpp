// The pacer through the environment: a device link sysfs will not show
// leaves the root unpaced, and the system clock's sleeps are the
// environment's.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "scanner/io_pacer/io_pacer.hpp"
#include "support/fake_disk.hpp"
#include "support/log_lines.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::scanner::io_pacer {
namespace {

using namespace std::chrono_literals;
using utils::sys::Call;
using utils::sys::FaultEnv;
using utils::sys::ScopedDefaultEnv;

TEST(PacerFaults, AnUnreadableDeviceLinkLeavesTheRootUnpaced) {
  // The readable pass is the control: the same tree yields a paced disk, so the empty list in the
  // other pass comes from the refused link alone.
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "link refused" : "link readable");
    test_support::FakeDiskTree tree;
    const std::filesystem::path www = tree.dir() / "www";
    std::filesystem::create_directories(www);
    // The planted partition carries the device key of the real file system below the temporary
    // directory, as that is what the pacer looks up for the root.
    const std::string key = test_support::FakeDiskTree::key_of(www);
    tree.add_partition(key, "sda", "sda1", "8:0", "1");
    tree.write_stats({{"8:0", 1000}});
    FaultEnv env;
    if (refused) env.fail_path(Call::Readlink, "/dev/block/", EACCES);
    // Has to be in place before the pacer is built, which reads the links and is handed no
    // environment of its own.
    ScopedDefaultEnv scoped(env);
    test_support::LogLines log;
    const std::filesystem::path roots[] = {www};
    IoPacer pacer = IoPacer::for_scan(roots, false, 85, tree.sources(),
                                      std::make_shared<test_support::FakeClock>());
    // The failure is not an error for the caller: building succeeds, with no devices and one log
    // line.
    EXPECT_EQ(pacer.devices().empty(), refused);
    EXPECT_EQ(log.has("io_pacer: disabled (no rotational"), refused) << log.all();
  }
}

TEST(PacerFaults, TheSystemClockSleepsOnTheEnvironmentsClock) {
  FaultEnv env;
  ScopedDefaultEnv scoped(env);
  const std::shared_ptr<Clock> clock = system_clock();
  const Clock::TimePoint before = clock->now();
  clock->sleep_for(30s);  // returns at once on the manual clock
  EXPECT_EQ(clock->now() - before, 30s);
  // The time is booked as slept, so the clock moved through the sleep and not by some other
  // advance.
  EXPECT_EQ(env.clock().slept_ns(), 30'000'000'000);
}

}  // namespace
}  // namespace tarnwick::scanner::io_pacer
