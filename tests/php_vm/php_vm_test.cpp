// The interpreter instance: where a run starts, its limits and counters,
// captures, output, caches, and what it publishes to the builtins' state.
#include "php_vm/php_vm.hpp"

#include <malloc.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "php_vm/builtins/builtins.hpp"

namespace tarnwick::php_vm {
namespace {

using namespace std::chrono_literals;

TEST(PhpVm, OpenTagDecidesWhereTheCodeStarts) {
  struct Case {
    std::string text;
    std::string output;
  };
  const Case cases[] = {
      // Begins with "<?": run unchanged, the later "<?php" is echoed text.
      {"<?php echo 'a'; ?>x<?php echo 'b';", "ab"},
      // "<?php" is looked for before "<? ", so the earlier short tag is cut.
      {"lead <? echo 'short'; ?> mid <?php echo 'long';", "long"},
      {"lead\n<?\necho 'nl';", "nl"},
      // No tag at all: the whole text runs (the front end reads it as code).
      {"echo 'x';", "x"},
      {"x", ""},
  };
  for (const auto& c : cases) {
    PhpVm vm;
    ASSERT_TRUE(vm.execute(c.text)) << c.text;
    EXPECT_EQ(vm.output, c.output) << c.text;
  }
}

TEST(PhpVm, TickNPlusOneFailsWithTheBudget) {
  PhpVm vm;
  vm.max_ticks = 10;
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(vm.tick()) << i;
  auto r = vm.tick();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), VmError::instruction_limit(10));
}

bool g_clock_passed = false;
bool fake_clock(const VmDeadline&) { return g_clock_passed; }

TEST(PhpVm, DeadlineIsReadOnlyEvery1024Ticks) {
  PhpVm vm;
  vm.set_deadline_clock_for_tests(&fake_clock);
  vm.deadline = VmDeadline::after(1h);
  g_clock_passed = false;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(vm.tick());
  g_clock_passed = true;
  uint64_t failed_at = 0;
  for (int i = 0; i < 5000 && failed_at == 0; ++i) {
    auto r = vm.tick();
    if (!r) {
      EXPECT_EQ(r.error(), VmError::timeout());
      failed_at = vm.ticks;
    }
  }
  EXPECT_EQ(failed_at, 1024u);
  g_clock_passed = false;
}

TEST(PhpVm, CapturesKeepTheLongestOnceFull) {
  PhpVm vm;
  for (int i = 0; i < 100; ++i) vm.push_eval_result(std::string(i == 7 || i == 9 ? 2 : 5, 'a'));
  vm.push_eval_result("bb");  // as long as the shortest: dropped
  EXPECT_EQ(vm.eval_results.size(), 100u);
  EXPECT_EQ(vm.eval_results[7], "aa");
  vm.push_eval_result("ccc");  // replaces the lowest-positioned shortest
  EXPECT_EQ(vm.eval_results[7], "ccc");
  EXPECT_EQ(vm.eval_results[9], "aa");
}

TEST(PhpVm, OutputIsCutAtTheStringLimitPerTarget) {
  PhpVm vm;
  vm.max_string_size = 4;
  vm.write_output("abc");
  vm.write_output("def");
  EXPECT_EQ(vm.output, "abcd");
  vm.output_buffers.emplace_back();
  vm.write_output("123456");
  EXPECT_EQ(vm.output_buffers.back(), "1234");
  EXPECT_EQ(vm.output, "abcd");
}

TEST(PhpVm, PatternCachesEmptyAtTheThirtyThirdKey) {
  PhpVm vm;
  for (int i = 0; i < 32; ++i) ASSERT_TRUE(vm.get_pcre("a" + std::to_string(i), false, false, false));
  EXPECT_EQ(vm.pcre_cache.size(), 32u);
  ASSERT_TRUE(vm.get_pcre("a0", false, false, false));  // cached: no change
  EXPECT_EQ(vm.pcre_cache.size(), 32u);
  ASSERT_TRUE(vm.get_pcre("zz", true, false, true));
  ASSERT_EQ(vm.pcre_cache.size(), 1u);
  EXPECT_TRUE(vm.pcre_cache.contains("zzis"));
  EXPECT_FALSE(vm.get_pcre("(", false, false, false));
  EXPECT_EQ(vm.pcre_cache.size(), 1u);

  for (int i = 0; i < 33; ++i) ASSERT_TRUE(vm.get_regex("b" + std::to_string(i), false, true));
  EXPECT_EQ(vm.regex_cache.size(), 1u);
  EXPECT_FALSE(vm.get_regex("(", false, false));
}

TEST(PhpVm, ResetClearsProductsAndDeadlineButKeepsLimits) {
  PhpVm vm;
  vm.max_ticks = 7;
  vm.max_eval_depth = 3;
  vm.deadline = VmDeadline::after(5s);
  vm.push_eval_result("code");
  vm.write_output("out");
  vm.ticks = 4;
  vm.reset();
  EXPECT_FALSE(vm.deadline.is_set());
  EXPECT_EQ(vm.max_ticks, 7u);
  EXPECT_EQ(vm.max_eval_depth, 3u);
  EXPECT_EQ(vm.ticks, 0u);
  EXPECT_TRUE(vm.eval_results.empty());
  EXPECT_TRUE(vm.output.empty());
}

// A run that splits a text into many short pieces and drops them keeps
// their blocks for reuse only while it runs: when it ends they are back on
// the heap.
TEST(PhpVm, ShortStringsFreedByARunReturnToTheHeapWhenItEnds) {
  if (mallinfo2().uordblks == 0) GTEST_SKIP() << "the C library heap keeps no statistics here";
  PhpVm vm;
  ASSERT_TRUE(vm.execute("<?php echo 1;"));
  const size_t before = mallinfo2().uordblks;
  ASSERT_TRUE(vm.execute(
      "<?php $s = str_repeat('abcdefghijklmnopq,', 60000);"
      " for ($i = 0; $i < 3; $i++) { $p = explode(',', $s); unset($p); } echo 'ok';"));
  EXPECT_EQ(vm.output, "1ok");
  // The run's source and the pieces' 2 MiB of blocks are gone; what is left
  // is the output and the instance's own caches.
  EXPECT_LT(mallinfo2().uordblks, before + (size_t{512} << 10));
}

TEST(PhpVm, RunPublishesItsLimitsAndClearsTheDeadlineOnEveryWayOut) {
  PhpVm vm;
  vm.max_string_size = 2'097'152;
  vm.max_array_size = 10'000;
  vm.deadline = VmDeadline::after(1h);
  ASSERT_TRUE(vm.execute("<?php echo 1;"));
  const auto& state = builtins::thread_state();
  EXPECT_EQ(state.max_string_len, 2'097'152u);
  EXPECT_EQ(state.max_array_len, 10'000u);
  EXPECT_FALSE(state.vm_deadline.is_set());
  EXPECT_EQ(state.run_memory_limit, UINT64_MAX);

  // A deadline already past ends the run before evaluation; the thread's
  // builtins must not be left behind that deadline.
  PhpVm late;
  late.deadline = VmDeadline{0, 0};
  auto r = late.execute("<?php echo 1;");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), VmError::timeout());
  EXPECT_FALSE(builtins::thread_state().vm_deadline.is_set());
  const std::string arg = "aGk=";
  auto answer = builtins::execute_via_vm("base64_decode", std::span(&arg, 1));
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, "hi");
}

TEST(PhpVm, CapturesSurviveTheLimitThatEndsTheRun) {
  PhpVm vm;
  vm.max_ticks = 500;
  auto r = vm.execute("<?php eval('$a = 1;'); while (true) {}");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind(), VmErrorKind::InstructionLimit);
  ASSERT_EQ(vm.eval_results.size(), 1u);
  EXPECT_EQ(vm.eval_results[0], "$a = 1;");
}

}  // namespace
}  // namespace tarnwick::php_vm
