#include "php_vm/builtins/builtins.hpp"

#include <time.h>

#include <vector>

#include "deobfuscator/helpers/decode_ops.hpp"
#include "deobfuscator/helpers/safe_exec.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

namespace decode_ops = deobfuscator::helpers::decode_ops;
namespace safe_exec = deobfuscator::helpers::safe_exec;

constexpr uint64_t kNanosPerSecond = 1'000'000'000;

struct MonotonicNow {
  uint64_t secs;
  uint32_t nanos;
};

MonotonicNow monotonic_now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return {static_cast<uint64_t>(ts.tv_sec), static_cast<uint32_t>(ts.tv_nsec)};
}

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

VmDeadline VmDeadline::after(std::chrono::nanoseconds budget) {
  const MonotonicNow now = monotonic_now();
  const uint64_t add = budget.count() > 0 ? static_cast<uint64_t>(budget.count()) : 0;
  const uint64_t nanos = now.nanos + add % kNanosPerSecond;
  return {now.secs + add / kNanosPerSecond + nanos / kNanosPerSecond,
          static_cast<uint32_t>(nanos % kNanosPerSecond)};
}

bool VmDeadline::passed() const {
  if (!is_set()) return false;
  const MonotonicNow now = monotonic_now();
  return now.secs > secs || (now.secs == secs && now.nanos >= nanos);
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
