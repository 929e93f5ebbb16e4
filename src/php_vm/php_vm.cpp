#include "php_vm/php_vm.hpp"

#include "php_vm/builtins/builtins.hpp"

namespace tarnwick::php_vm {

void PhpVm::reset() {
  eval_captures_.clear();
  limits_.deadline = VmDeadline::none();
}

VmResult<VmOutcome> PhpVm::execute(std::string_view /*source*/) {
  eval_captures_.clear();
  // A run starts its deadline (and empties the current-script cell) even
  // though nothing is evaluated yet.
  builtins::set_vm_deadline(limits_.deadline);
  return VmOutcome{};
}

std::optional<std::string_view> PhpVm::best_deobfuscation_result() const {
  // Without an evaluator no run captures anything to choose from.
  return std::nullopt;
}

std::optional<std::string> PhpVm::reconstruct_source(std::string_view /*source*/) const {
  return std::nullopt;
}

std::optional<std::string> PhpVm::resolve_inline_source(std::string_view /*source*/) const {
  return std::nullopt;
}

}  // namespace tarnwick::php_vm
