// The interpreter driver as this build has it: limits, reset and a run that
// succeeds, captures nothing and starts the run's per-thread state.
#include "php_vm/php_vm.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "php_vm/builtins/builtins.hpp"

namespace tarnwick::php_vm {
namespace {

TEST(PhpVm, RunSucceedsAndCapturesNothing) {
  PhpVm vm;
  vm.reset();
  auto outcome = vm.execute("<?php eval(base64_decode('ZWNobyAxOw=='));");
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(vm.eval_captures().empty());
  EXPECT_FALSE(vm.best_deobfuscation_result());
  EXPECT_FALSE(vm.reconstruct_source("<?php eval($x);"));
  EXPECT_FALSE(vm.resolve_inline_source("<?php eval($x);"));
}

TEST(PhpVm, ARunStartsItsDeadlineAndEmptiesTheCurrentScript) {
  builtins::remember_current_script("<?php left over from an earlier run");
  PhpVm vm;
  vm.reset();
  vm.limits().deadline = VmDeadline::after(std::chrono::hours(1));
  ASSERT_TRUE(vm.execute("<?php echo 1;"));
  EXPECT_EQ(builtins::thread_state().vm_deadline, vm.limits().deadline);
  EXPECT_FALSE(builtins::current_script().has_value());
  builtins::set_vm_deadline(VmDeadline::none());
}

TEST(PhpVm, ResetClearsTheDeadlineButKeepsTheOtherLimits) {
  PhpVm vm;
  vm.limits().instruction_budget = 7;
  vm.limits().deadline = VmDeadline::after(std::chrono::seconds(5));
  vm.reset();
  EXPECT_FALSE(vm.limits().deadline.is_set());
  EXPECT_EQ(vm.limits().instruction_budget, 7u);
}

}  // namespace
}  // namespace tarnwick::php_vm
