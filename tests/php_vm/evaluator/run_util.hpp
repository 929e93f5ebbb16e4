#pragma once
// Runs a PHP text on a fresh interpreter instance and keeps what the tests
// look at.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "php_vm/php_vm.hpp"

namespace tarnwick::php_vm::evaluator::testing {

struct RunResult {
  VmResult<value::PhpValue> outcome;
  std::string output;
  std::vector<std::string> captures;
  std::vector<std::string> bodies;
  uint64_t ticks = 0;
};

inline RunResult run_php(std::string_view text, const std::function<void(PhpVm&)>& setup = {}) {
  PhpVm vm;
  if (setup) setup(vm);
  RunResult r{vm.execute(text), {}, {}, {}, 0};
  r.output = vm.output;
  r.captures = vm.eval_results;
  r.bodies = vm.create_function_bodies;
  r.ticks = vm.ticks;
  return r;
}

}  // namespace tarnwick::php_vm::evaluator::testing
