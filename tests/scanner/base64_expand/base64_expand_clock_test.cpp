// The expansion's deadline is read on the environment's clock.
#include <gtest/gtest.h>

#include <chrono>

#include "scanner/base64_expand/base64_expand.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::scanner::base64_expand {
namespace {

using namespace std::chrono_literals;

TEST(Base64ExpandClock, NoPassStartsOnceTheEnvironmentsClockIsPastTheDeadline) {
  for (const bool late : {false, true}) {
    utils::sys::FaultEnv env;
    utils::sys::ScopedDefaultEnv scoped(env);
    ExpansionLimits limits;
    // One second ahead on the manual clock (which reads far behind the
    // machine's own monotonic clock).
    limits.deadline = env.steady_now() + 1s;
    if (late) env.clock().advance_ns(2'000'000'000);
    ExpansionStats stats;
    const std::string out =
        expand_inline_base64_evals("eval(base64_decode('ZWNobyAnaGknOw=='));", limits, &stats);
    EXPECT_EQ(stats.deadline_reached, late);
    EXPECT_EQ(out, late ? "eval(base64_decode('ZWNobyAnaGknOw=='));" : "echo 'hi';");
  }
}

}  // namespace
}  // namespace tarnwick::scanner::base64_expand
