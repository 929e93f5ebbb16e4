#include "php_vm/php_vm.hpp"

namespace tarnwick::php_vm {

void PhpVm::reset() {
  eval_captures_.clear();
  limits_.deadline.reset();
}

std::expected<VmOutcome, VmError> PhpVm::execute(std::string_view /*source*/) {
  eval_captures_.clear();
  return std::unexpected(
      VmError{VmErrorKind::NotAvailable, "PHP interpreter not available in this build"});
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
