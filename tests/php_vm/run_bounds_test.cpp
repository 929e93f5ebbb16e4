// The bounds of one interpreter run against files planted to exhaust them:
// everything the run allocates counts against its memory budget, and long
// steps read the clock by the work they do.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/builtins/state.hpp"
#include "php_vm/php_vm.hpp"
#include "support/planted_php.hpp"

namespace tarnwick::php_vm {
namespace {

using namespace std::chrono_literals;

// The limits the deobfuscation pool gives a job, with a smaller memory
// budget so the tests stay quick.
constexpr uint64_t kBudget = 4 * 1024 * 1024;

void pool_like_limits(PhpVm& vm) {
  vm.reset();
  vm.max_ticks = 5'000'000;
  vm.max_string_size = 2 * 1024 * 1024;
  vm.max_array_size = 10'000;
  vm.memory_limit = kBudget;
  vm.max_eval_depth = 20;
  vm.deadline = VmDeadline::after(60s);
}

TEST(RunBounds, EveryAllocationOfAPlantedFileCountsAgainstTheRunsBudget) {
  for (const auto& planted : test_support::planted_files()) {
    if (planted.bound != test_support::Bound::Memory) continue;
    SCOPED_TRACE(planted.name);
    PhpVm vm;
    pool_like_limits(vm);
    auto r = vm.execute(planted.text);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), VmError::memory_limit(kBudget));
    // The account is tested at every step: it never held more than the
    // budget and one step's allocation.
    EXPECT_LE(vm.account_peak(), static_cast<int64_t>(2 * kBudget));
    EXPECT_GT(vm.account_peak(), static_cast<int64_t>(kBudget / 2));
    // The run's use of the thread ends with the run.
    EXPECT_EQ(builtins::thread_state().run_account, nullptr);
  }
}

TEST(RunBounds, TimeBoundFilesStayWithinTheBudgetUntilTheirDeadline) {
  for (const auto& planted : test_support::planted_files()) {
    if (planted.bound == test_support::Bound::Memory) continue;
    SCOPED_TRACE(planted.name);
    PhpVm vm;
    pool_like_limits(vm);
    // Far shorter than these files would run, so the deadline ends them;
    // deep enough for every layer (the scan's second pass gets the inner
    // layers the first one stopped at).
    vm.deadline = VmDeadline::after(300ms);
    vm.max_eval_depth = 32;
    auto r = vm.execute(planted.text);
    ASSERT_FALSE(r);
    if (planted.bound == test_support::Bound::Time) {
      EXPECT_EQ(r.error(), VmError::timeout());
    } else {
      EXPECT_TRUE(r.error() == VmError::timeout() || r.error() == VmError::memory_limit(kBudget))
          << r.error().message();
    }
    EXPECT_LE(vm.account_peak(), static_cast<int64_t>(2 * kBudget));
  }
}

TEST(RunBounds, ARunOverItsMemoryKeepsWhatItCapturedBefore) {
  PhpVm vm;
  pool_like_limits(vm);
  auto r = vm.execute(
      "<?php eval('$payload = 1; /* first layer */'); $a=array(); "
      "for($i=0;$i<9999;$i++) $a[]=range(1,9999);");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind(), VmErrorKind::MemoryLimit);
  ASSERT_FALSE(vm.eval_results.empty());
  EXPECT_NE(vm.eval_results[0].find("first layer"), std::string::npos);
}

TEST(RunBounds, AnOrdinaryPackerRunsWellInsideTheBudget) {
  PhpVm vm;
  pool_like_limits(vm);
  const std::string packed = test_support::eval_layers("echo 'unpacked';", 15);
  ASSERT_TRUE(vm.execute(packed));
  EXPECT_EQ(vm.output, "unpacked");
  EXPECT_LT(vm.account_peak(), static_cast<int64_t>(kBudget / 4));
}

bool clock_always_passed(const VmDeadline&) { return true; }

// A clock whose deadline has passed from the first reading on: a run then
// stops at the first reading, and how far it got shows how often it reads.
TEST(RunBounds, LongStepsReadTheClockByTheWorkTheyDo) {
  const char* const programs[] = {
      // One element of array_map is one step, each a 2 MB compression.
      "<?php $r=array_map('gzcompress', array_fill(0, 9000, str_repeat('ab', 1048576)));",
      // Copies of a large array, one per step.
      "<?php $a=range(1,9999); for($i=0;$i<100000;$i++){ $b=$a; $b[]=$i; }",
      // Digests and replacements over large strings.
      "<?php $s=str_repeat('abcd', 500000); for($i=0;$i<100000;$i++){ $h=md5($s); "
      "$t=str_replace('a','b',$s); }",
  };
  for (const char* program : programs) {
    SCOPED_TRACE(program);
    PhpVm vm;
    pool_like_limits(vm);
    vm.set_deadline_clock_for_tests(&clock_always_passed);
    auto r = vm.execute(program);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), VmError::timeout());
    // Read by ticks alone, the clock would first be looked at on tick 1024.
    EXPECT_LT(vm.ticks, 64u);
  }
}

TEST(RunBounds, ACompressionNoticesThePassedDeadlineInsideTheCall) {
  const std::string big(2 * 1024 * 1024, 'q');
  for (const char* name : {"gzcompress", "gzdeflate", "gzencode"}) {
    SCOPED_TRACE(name);
    builtins::set_vm_deadline(VmDeadline::after(1h));
    auto& state = builtins::thread_state();
    state.max_string_len = 4 * 1024 * 1024;
    state.deadline_clock = &clock_always_passed;
    const std::vector<value::PhpValue> args{value::PhpValue::from_string(value::PhpString(big))};
    const builtins::BuiltinAnswer answer = builtins::call_direct(name, args);
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(state.deadline_seen);
    // With time left the same call compresses.
    state.deadline_clock = nullptr;
    builtins::set_vm_deadline(VmDeadline::after(1h));
    const builtins::BuiltinAnswer done = builtins::call_direct(name, args);
    ASSERT_TRUE(done.has_value());
    EXPECT_TRUE(done->is_string());
    EXPECT_FALSE(state.deadline_seen);
    builtins::set_vm_deadline(VmDeadline::none());
  }
}

}  // namespace
}  // namespace tarnwick::php_vm
