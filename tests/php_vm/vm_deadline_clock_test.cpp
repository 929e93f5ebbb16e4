// The interpreter's deadline reads the environment's monotonic clock, so a
// manual clock decides exactly when it passes.
#include <gtest/gtest.h>

#include <chrono>

#include "php_vm/vm_deadline.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::php_vm {
namespace {

using namespace std::chrono_literals;

TEST(VmDeadlineClock, PassesOnlyOnceTheClockIsStrictlyLater) {
  struct Case {
    std::chrono::nanoseconds budget;
    std::chrono::nanoseconds elapsed;
    bool passed;
  } cases[] = {
      {2s, 0s, false},
      {2s, 2s, false},  // at the instant itself: not yet
      {2s, 2s + 1ns, true},
      {1500ms, 1999ms, true},  // carries across the second
      {0s, 1ns, true},
      {-5s, 0s, false},  // a negative budget is the instant now
  };
  for (const auto& c : cases) {
    utils::sys::FaultEnv env;
    // Close to a second boundary, so that a carry error would show.
    env.clock().advance_ns(999'999'999);
    utils::sys::ScopedDefaultEnv scoped(env);
    const VmDeadline d = VmDeadline::after(c.budget);
    ASSERT_TRUE(d.is_set());
    env.clock().advance_ns(c.elapsed.count());
    EXPECT_EQ(d.passed(), c.passed) << c.budget.count() << " after " << c.elapsed.count();
  }
  EXPECT_FALSE(VmDeadline::none().passed());
}

}  // namespace
}  // namespace tarnwick::php_vm
