#include "php_vm/builtins/builtins.hpp"

#include <vector>

#include "deobfuscator/helpers/decode_ops.hpp"
#include "deobfuscator/helpers/safe_exec.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

namespace decode_ops = deobfuscator::helpers::decode_ops;
namespace safe_exec = deobfuscator::helpers::safe_exec;

// Only ASCII letters are lowered; other bytes stay as they are.
std::string lower_name(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}

// The library's own builtins. There are none yet, so every call falls
// through to the safe functions.
bool is_direct_builtin(std::string_view) { return false; }
std::optional<std::string> call_direct(std::string_view, std::span<const std::string>) {
  return std::nullopt;
}

// The safe-function fallback: runs an allow-listed function natively on the
// PHP string forms of the arguments. A safe function without a result
// answers false (whose string form is empty); a deadline passed before or
// during the call answers "not handled".
std::optional<std::string> delegate_to_safe_exec(std::string_view lowered,
                                                 std::span<const std::string> args) {
  if (VM_DEADLINE.passed()) return std::nullopt;
  if (!safe_exec::convert_to_safe_func(lowered)) return std::nullopt;
  std::vector<std::string> texts;
  texts.reserve(args.size());
  for (const auto& arg : args) texts.push_back(decode_ops::bytes_to_latin1(arg));
  const auto result = safe_exec::execute_wrapper_core(lowered, texts);
  std::string value = result ? decode_ops::byte_view(*result) : std::string();
  if (VM_DEADLINE.passed()) return std::nullopt;
  return value;
}

}  // namespace

thread_local VmDeadline VM_DEADLINE;

thread_local std::optional<value::PhpString> current_script;

void set_vm_deadline(VmDeadline deadline) {
  VM_DEADLINE = deadline;
  current_script.reset();
}

void remember_current_script(std::string_view bytes) {
  if (current_script) return;
  current_script = value::PhpString::from_latin1(bytes);
}

std::optional<std::string> execute_via_vm(std::string_view name,
                                          std::span<const std::string> args) {
  const std::string lowered = lower_name(name);
  auto value = call_direct(lowered, args);
  if (!value) value = delegate_to_safe_exec(lowered, args);
  if (!value) return std::nullopt;
  return utils::utf8_lossy(*value);
}

bool BuiltinRegistry::has(std::string_view name) const {
  const std::string lowered = lower_name(name);
  return is_direct_builtin(lowered) || safe_exec::convert_to_safe_func(lowered).has_value();
}

}  // namespace tarnwick::php_vm::builtins
