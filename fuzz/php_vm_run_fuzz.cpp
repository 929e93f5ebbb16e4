// Fuzzes whole interpreter runs: any text, run under small limits, must end
// (with a value or a VmError, never a crash), keep its products within the
// instance's bounds, leave the evaluator's counters and the thread's
// builtin state as a run must leave them, and let the instance run again.
// Run by hand:
//   php_vm_run_fuzz -dict=fuzz/dict/php.dict -rss_limit_mb=512 fuzz/corpus/php_vm_run_fuzz
#include <chrono>
#include <cstdint>
#include <string_view>

#include "fuzz_checks.hpp"
#include "php_vm/builtins/state.hpp"
#include "php_vm/php_vm.hpp"

namespace pv = tarnwick::php_vm;
using tarnwick::fuzz::check;

namespace {

void set_small_limits(pv::PhpVm& vm) {
  vm.reset();
  vm.max_ticks = 200'000;
  vm.max_string_size = 64 * 1024;
  vm.max_array_size = 5'000;
  vm.memory_limit = 4 * 1024 * 1024;
  vm.max_eval_depth = 5;
  // Work per tick grows with the strings it copies; the deadline is what
  // bounds such runs, as it does for the scanner's jobs.
  vm.deadline = pv::VmDeadline::after(std::chrono::milliseconds(500));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  static pv::PhpVm vm;
  set_small_limits(vm);
  (void)vm.execute(input);
  check(vm.output.size() <= vm.max_string_size);
  check(vm.eval_results.size() <= pv::PhpVm::kMaxCaptures);
  check(vm.create_function_bodies.size() <= pv::PhpVm::kMaxCaptures);
  check(vm.eval_depth == 0);
  const auto& state = pv::builtins::thread_state();
  check(!state.vm_deadline.is_set());
  check(state.run_memory_limit == UINT64_MAX);
  // Everything the run allocated was held to its budget: the account is
  // tested at every step, so it never holds more than the budget and one
  // step's allocation.
  check(vm.account_peak() <= static_cast<int64_t>(2 * vm.memory_limit));
  check(state.run_account == nullptr);

  set_small_limits(vm);
  check(vm.execute("<?php echo 'ok';").has_value());
  check(vm.output == "ok");
  return 0;
}
