// The limits that stop hostile programs: expression depth, array size,
// string size, the run's byte budget, and the harvests made after a run.
#include <gtest/gtest.h>

#include <pthread.h>

#include <optional>
#include <string>

#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/php_vm.hpp"
#include "run_util.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using testing::run_php;

// `levels` unary minus nodes around one literal: levels + 1 nodes deep.
ast::Expr negation_tower(size_t levels) {
  ast::Expr e = ast::expr::IntLiteral{1};
  for (size_t i = 0; i < levels; ++i) {
    e = ast::expr::UnaryOp{ast::UnaryOp::Negate, std::move(e)};
  }
  return e;
}

// A fresh instance starts from the default limits, so setting them changes
// nothing; a job's limits differ from them only where a job asks for less or
// for deeper evals.
TEST(EvaluatorLimits, FreshInstanceHoldsTheDefaultLimits) {
  PhpVm fresh;
  PhpVm set;
  set.set_limits(VmLimits{});
  for (const PhpVm* vm : {&fresh, &set}) {
    EXPECT_EQ(vm->max_ticks, 5'000'000u);
    EXPECT_EQ(vm->max_string_size, 10'485'760u);
    EXPECT_EQ(vm->max_array_size, 100'000u);
    EXPECT_EQ(vm->memory_limit, 52'428'800u);
    EXPECT_EQ(vm->max_eval_depth, 10u);
    EXPECT_EQ(vm->library_output_cap, 104'857'600u);
    EXPECT_FALSE(vm->deadline.is_set());
  }
  const VmLimits job = VmLimits::for_job(3'000'000, VmDeadline::none());
  EXPECT_EQ(job.instruction_budget, 3'000'000u);
  EXPECT_EQ(job.string_size_limit, 2'097'152u);
  EXPECT_EQ(job.array_size_limit, 10'000u);
  EXPECT_EQ(job.memory_limit, 10'485'760u);
  EXPECT_EQ(job.eval_depth_limit, 20u);
}

TEST(EvaluatorLimits, ExpressionDepthIs4096) {
  PhpVm vm;
  Evaluator ev(vm);
  auto ok = ev.eval_expr(negation_tower(4095));
  ASSERT_TRUE(ok) << ok.error().message();
  EXPECT_EQ(ok->int_value(), -1);
  EXPECT_EQ(ev.expr_depth, 0u);

  auto deep = ev.eval_expr(negation_tower(4096));
  ASSERT_FALSE(deep);
  EXPECT_EQ(deep.error().message(), "parse error: expression evaluation depth exceeded");
  EXPECT_EQ(ev.expr_depth, 0u);

  ast::Expr suppressed = ast::expr::ErrorSuppress{negation_tower(4096)};
  auto quiet = ev.eval_expr(suppressed);
  ASSERT_TRUE(quiet);
  EXPECT_TRUE(quiet->is_null());
}

TEST(EvaluatorLimits, DeepTreesRunOnASmallThreadStack) {
  // A thread with 256 KiB of stack: the guard moves to fresh segments.
  std::optional<VmResult<value::PhpValue>> result;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 256 * 1024);
  pthread_t t;
  auto body = [](void* p) -> void* {
    auto* out = static_cast<std::optional<VmResult<value::PhpValue>>*>(p);
    PhpVm vm;
    Evaluator ev(vm);
    out->emplace(ev.eval_expr(negation_tower(4095)));
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&t, &attr, body, &result), 0);
  pthread_join(t, nullptr);
  pthread_attr_destroy(&attr);
  ASSERT_TRUE(result && *result);
  EXPECT_EQ((*result)->int_value(), -1);
}

TEST(EvaluatorLimits, ArraySizeLimit) {
  const auto limit3 = [](PhpVm& vm) { vm.max_array_size = 3; };
  auto ok = run_php("<?php $a = [1, 2, 3];", limit3);
  EXPECT_TRUE(ok.outcome);
  for (const char* program : {"<?php $a = [1, 2, 3, 4];", "<?php $a = [1, 2, 3, 0 => 4];"}) {
    auto r = run_php(program, limit3);
    ASSERT_FALSE(r.outcome) << program;
    EXPECT_EQ(r.outcome.error(), VmError::array_size_limit(4)) << program;
  }
  const auto limit2 = [](PhpVm& vm) { vm.max_array_size = 2; };
  auto full = run_php("<?php $a = [1, 2]; echo 'x'; $a[0] = 9;", limit2);
  ASSERT_FALSE(full.outcome);
  EXPECT_EQ(full.outcome.error(), VmError::array_size_limit(3));
  auto nested = run_php("<?php $a = [[1], 2]; $a[0][0] = 9; echo $a[0][0];", limit2);
  ASSERT_TRUE(nested.outcome);
  EXPECT_EQ(nested.output, "9");
}

TEST(EvaluatorLimits, StringSizeLimitCutsAndRefuses) {
  const auto limit = [](PhpVm& vm) { vm.max_string_size = 2; };
  auto cut = run_php("<?php $x = 'ab' . 'cd' . f(); function f() { echo 'F'; return 'e'; }"
                     " $GLOBALS['_t_'] = [$x];",
                     limit);
  ASSERT_TRUE(cut.outcome);
  EXPECT_EQ(cut.output, "");  // f never ran
  const auto ten = [](PhpVm& vm) { vm.max_string_size = 10; };
  auto refused = run_php("<?php $s = 'abcdefgh'; $s .= 'ij'; $s .= 'kl'; echo $s;", ten);
  ASSERT_TRUE(refused.outcome);
  EXPECT_EQ(refused.output, "abcdefghij");
}

TEST(EvaluatorLimits, ByteBudgetEndsADoublingDropperWithinOneStringCap) {
  PhpVm vm;
  vm.set_limits(VmLimits::for_job(1'000'000, VmDeadline::none()));  // the pool's limits: 2 MiB strings, 10 MiB budget
  auto r = vm.execute("<?php $s='x'; l: $s.=$s; $a[]=$s.'y'; goto l;");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), VmError::memory_limit(kJobMemoryLimit));
  EXPECT_GT(vm.last_live_bytes, vm.memory_limit);
  EXPECT_LE(vm.last_live_bytes, vm.memory_limit + vm.max_string_size + 64 * 1024);

  // The instance is reused for the next job.
  vm.reset();
  vm.set_limits(VmLimits::for_job(1'000'000, VmDeadline::none()));
  ASSERT_TRUE(vm.execute("<?php echo 'next';"));
  EXPECT_EQ(vm.output, "next");
}

// Charges for values already freed must not make the library refuse work:
// a loop that keeps one 100 KB string alive at a time stays well inside a
// 1 MB budget however often it runs.
TEST(EvaluatorLimits, FreedValuesDoNotShrinkWhatBuiltinsMayBuild) {
  auto r = run_php("<?php $n = 0; for ($i = 0; $i < 40; $i++) { $x = str_pad('', 100000, 'a');"
                   " $y = implode('', [$x, 'b']); if (strlen($y) == 100001) $n++; } echo $n;",
                   [](PhpVm& vm) { vm.memory_limit = 1'000'000; });
  ASSERT_TRUE(r.outcome) << r.outcome.error().message();
  EXPECT_EQ(r.output, "40");
}

// A library decoder's output is capped by the instance's own setting, not
// by whatever the calling thread had in force.
TEST(EvaluatorLimits, LibraryOutputCapIsTheInstances) {
  // 5,000 'a' bytes, raw DEFLATE.
  const std::string program =
      "<?php $z = base64_decode('7cExAQAAAMKgrOtfwhR+QAEAAAAAbwM='); "
      "echo strlen((string) gzinflate($z));";
  struct Case {
    uint64_t cap;
    std::string output;
  };
  const Case cases[] = {{5'000, "5000"}, {4'999, "0"}};
  for (const auto& c : cases) {
    auto r = run_php(program, [&](PhpVm& vm) { vm.library_output_cap = c.cap; });
    ASSERT_TRUE(r.outcome) << r.outcome.error().message();
    EXPECT_EQ(r.output, c.output) << c.cap;
  }
}

TEST(EvaluatorLimits, SelfNestingArrayEndsAtALimitAndTheInstanceIsReused) {
  PhpVm vm;
  vm.set_limits(VmLimits::for_job(1'000'000, VmDeadline::none()));
  auto r = vm.execute("<?php x: $a=[$a]; goto x;");
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().kind() == VmErrorKind::MemoryLimit ||
              r.error().kind() == VmErrorKind::InstructionLimit)
      << r.error().message();
  vm.reset();
  vm.set_limits(VmLimits::for_job(1'000'000, VmDeadline::none()));
  auto again = vm.execute("<?php x: $a=[$a]; goto x;");
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error(), r.error());
}

TEST(EvaluatorLimits, SignificantStringHarvest) {
  const std::string payload_199 = "eval(" + std::string(194, 'a');
  const std::string payload_200 = payload_199 + "b";
  auto kept = run_php("<?php $p = '" + payload_200 + "';");
  ASSERT_EQ(kept.captures.size(), 1u);
  EXPECT_EQ(kept.captures[0], payload_200);
  EXPECT_TRUE(run_php("<?php $p = '" + payload_199 + "';").captures.empty());
  // Not when the run printed more than 50 bytes.
  EXPECT_TRUE(run_php("<?php $p = '" + payload_200 + "'; echo str_repeat('o', 51);").captures.empty());

  // 400 bytes with 100 control bytes qualify; 101 do not.
  const auto with_controls = [](size_t n) {
    std::string s = "eval(";
    s += std::string(n, '\x01');
    s += std::string(400 - s.size(), 'a');
    return s;
  };
  for (size_t n : {100u, 101u}) {
    PhpVm vm;
    Evaluator ev(vm);
    ev.scopes.front().vars.insert_or_assign("p", value::PhpValue::from_bytes(with_controls(n)));
    ev.extract_significant_strings();
    EXPECT_EQ(vm.eval_results.size(), n == 100 ? 1u : 0u) << n;
  }
}

TEST(EvaluatorLimits, GlobalsTables) {
  PhpVm vm;
  ASSERT_TRUE(vm.execute("<?php $_x_ = ['a', '', 7]; $__ = ['b']; $_s_ = 'str'; $_e_ = ['', ''];"));
  ASSERT_EQ(vm.globals_tables.size(), 1u);
  EXPECT_EQ(vm.globals_tables["_x_"], (std::vector<std::string>{"a", "7"}));
}

// An element chain hundreds of thousands deep is read without recursion:
// a compound write at its end reads the chain first.
TEST(EvaluatorLimits, LongElementChainsDoNotOverflowTheStack) {
  std::string chain;
  for (int i = 0; i < 200'000; ++i) chain += "[1]";
  for (const std::string tail : {" .= 1;", " += 2;", " = 1;"}) {
    // The tokens and the tree of so long a text count against the run's
    // memory: this test is about the stack, so the budget is ample.
    auto r = run_php("<?php $a = 1; $a" + chain + tail + " echo 'end';",
                     [](PhpVm& vm) { vm.memory_limit = 1024 * 1024 * 1024; });
    ASSERT_TRUE(r.outcome) << tail << ": " << r.outcome.error().message();
    EXPECT_EQ(r.output, "end") << tail;
  }
  // a short chain still reads what it names, globals included
  auto r = run_php("<?php $a = [[0, ['x', 'y']]]; $a[0][1][1] .= 'z'; echo $a[0][1][1];"
                   " $g = ['k' => ['v']]; $GLOBALS['g'][0] = 'w'; echo $GLOBALS['g']['k'][0];");
  EXPECT_EQ(r.output, "yzv");
}

}  // namespace
}  // namespace tarnwick::php_vm::evaluator
