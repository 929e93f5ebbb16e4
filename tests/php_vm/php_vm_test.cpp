// The interpreter driver as this build has it: limits, reset and a run that
// reports the evaluator missing and captures nothing.
#include "php_vm/php_vm.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace tarnwick::php_vm {
namespace {

TEST(PhpVm, RunReportsNotAvailableAndCapturesNothing) {
  PhpVm vm;
  vm.reset();
  auto outcome = vm.execute("<?php eval(base64_decode('ZWNobyAxOw=='));");
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error().kind, VmErrorKind::NotAvailable);
  EXPECT_FALSE(outcome.error().message.empty());
  EXPECT_TRUE(vm.eval_captures().empty());
  EXPECT_FALSE(vm.best_deobfuscation_result());
  EXPECT_FALSE(vm.reconstruct_source("<?php eval($x);"));
  EXPECT_FALSE(vm.resolve_inline_source("<?php eval($x);"));
}

TEST(PhpVm, ResetClearsTheDeadlineButKeepsTheOtherLimits) {
  PhpVm vm;
  vm.limits().instruction_budget = 7;
  vm.limits().deadline = std::chrono::steady_clock::now();
  vm.reset();
  EXPECT_FALSE(vm.limits().deadline);
  EXPECT_EQ(vm.limits().instruction_budget, 7u);
}

}  // namespace
}  // namespace tarnwick::php_vm
