/*
 * Applies a --memory value to a fresh DiagnosticAllocator and checks three things together: the
 * outcome returned, the limit then in force and the log lines written. A value below what is
 * already allocated is refused, after which the default is tried, and if that is too small as well
 * the allocator stays without a limit. The fixture collects the log, so a test can also prove that
 * nothing was logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allocator_runtime/allocator_runtime.hpp"
#include "utils/log.hpp"

namespace tarnwick::allocator_runtime {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr std::uint64_t kMb = 1024 * 1024;

class CliMemoryLimit : public testing::Test {
 protected:
  // Declared before capture, whose callback writes to it, so that it is destroyed after the
  // capture has ended.
  std::vector<std::string> lines;
  utils::log::CaptureForTests capture{[this](std::string_view line) {
    lines.emplace_back(line);
    // Without its newline a line can be matched with EndsWith on the message alone.
    if (!lines.back().empty() && lines.back().back() == '\n') lines.back().pop_back();
  }};
};

TEST_F(CliMemoryLimit, AcceptedValueIsLoggedWithItsSource) {
  DiagnosticAllocator a;
  // The limit keeps the odd 5 bytes, while the log rounds down to 512MB.
  EXPECT_EQ(apply_cli_memory_limit(a, 512 * kMb + 5), CliLimitOutcome::Applied);
  EXPECT_EQ(a.limit(), 512 * kMb + 5);
  // Without --memory the option's default value is in force, not the CLI.
  DiagnosticAllocator b;
  EXPECT_EQ(apply_cli_memory_limit(b, kDefaultMemoryLimit, false), CliLimitOutcome::Applied);
  EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr(" INFO tarnwick: "),
                                       EndsWith("Memory limit: 512MB (source: CLI --memory)")),
                                 AllOf(HasSubstr(" INFO tarnwick: "),
                                       EndsWith("Memory limit: 1024MB (source: default)"))));
}

TEST_F(CliMemoryLimit, UnlimitedValueSetsAndLogsNothing) {
  DiagnosticAllocator a;
  // An earlier limit shows the difference between leaving the allocator alone and setting it to
  // unlimited.
  ASSERT_EQ(a.set_limit(64 * kMb), LimitUpdate::Accepted);
  EXPECT_EQ(apply_cli_memory_limit(a, kUnlimited), CliLimitOutcome::LeftUnlimited);
  EXPECT_EQ(a.limit(), 64 * kMb);
  EXPECT_TRUE(lines.empty());
}

// "--memory 1K": start-up already uses more than that. The refusal is
// logged and the run goes on under the default budget, not without one.
TEST_F(CliMemoryLimit, RefusedValueLeavesTheDefaultBudgetInForce) {
  DiagnosticAllocator a;
  void* in_use = a.alloc(2 * kMb + 100, 1);
  ASSERT_NE(in_use, nullptr);
  EXPECT_EQ(apply_cli_memory_limit(a, 1024), CliLimitOutcome::DefaultApplied);
  EXPECT_EQ(a.limit(), kDefaultMemoryLimit);
  EXPECT_EQ(a.allocated(), 2 * kMb + 100);
  // Sizes are logged in whole megabytes, rounded down: 1024 bytes appear as 0MB and 2MB plus 100
  // bytes as 2MB. ElementsAre also fixes the order, the refusal before the new limit.
  EXPECT_THAT(lines,
              ElementsAre(AllOf(HasSubstr(" WARN tarnwick: "),
                                EndsWith("Cannot set memory limit to 0MB — already allocated 2MB")),
                          EndsWith(" INFO tarnwick: Memory limit: 1024MB "
                                   "(source: default)")));
  a.dealloc(in_use, 2 * kMb + 100, 1);
}

TEST_F(CliMemoryLimit, RefusedWhenEvenTheDefaultIsTooSmall) {
  DiagnosticAllocator a;
  // Charged but never touched: the heap only reserves address space.
  std::size_t big = kDefaultMemoryLimit + 3 * kMb;
  void* in_use = a.alloc(big, 1);
  ASSERT_NE(in_use, nullptr);
  EXPECT_EQ(apply_cli_memory_limit(a, 1024), CliLimitOutcome::Refused);
  EXPECT_EQ(a.limit(), kUnlimited);
  EXPECT_THAT(lines, ElementsAre(EndsWith("Cannot set memory limit to 0MB — already allocated 1027MB"),
                                 EndsWith("Cannot set memory limit to 1024MB — already allocated "
                                          "1027MB")));
  lines.clear();
  // A refused value above the default: no second attempt.
  EXPECT_EQ(apply_cli_memory_limit(a, kDefaultMemoryLimit + kMb), CliLimitOutcome::Refused);
  // 1025MB is still below the 1027MB in use; a retry with the smaller default could not succeed
  // and would add a second line.
  EXPECT_EQ(lines.size(), 1u);
  a.dealloc(in_use, big, 1);
}

}  // namespace
}  // namespace tarnwick::allocator_runtime
