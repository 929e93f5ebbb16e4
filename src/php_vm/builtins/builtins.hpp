#pragma once
// The interpreter's PHP function library, reached by name.
//
// For now the library has no builtins of its own: the registry knows only
// the safe functions of deobfuscator::helpers::safe_exec, which it runs
// natively through its safe-function fallback, and answers "not handled"
// (no value) for every other name.
//
// Per-thread state: VM_DEADLINE, the evaluation deadline of the run on this
// thread. Each thread has its own; a thread that never ran the interpreter
// has no deadline. Nothing here is shared between threads, so no locks.
//
// Bounds: every call goes through the safe functions, which cap their own
// output (see deobfuscator/helpers/helpers.hpp).
#include <cstdint>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick::php_vm::builtins {

// A monotonic-clock instant (CLOCK_MONOTONIC). A nanosecond field of
// kNoDeadlineNanos means "no deadline".
struct VmDeadline {
  static constexpr uint32_t kNoDeadlineNanos = 1'000'000'000;

  uint64_t secs = 0;
  uint32_t nanos = kNoDeadlineNanos;

  static VmDeadline none() { return {}; }
  // The instant `budget` from now on the monotonic clock.
  static VmDeadline after(std::chrono::nanoseconds budget);

  [[nodiscard]] bool is_set() const { return nanos != kNoDeadlineNanos; }
  // True when a deadline is set and the monotonic clock has reached it.
  [[nodiscard]] bool passed() const;
};

// The deadline of the current interpreter run on this thread. Written by
// the interpreter; the builtins and the safe functions only read it.
extern thread_local VmDeadline VM_DEADLINE;

// Runs the builtin `name` (ASCII-lower-cased) on string arguments, each a
// PHP string of the given text's bytes. No value when no builtin handles
// the call; otherwise the result's PHP string form as text, invalid UTF-8
// replaced by U+FFFD.
std::optional<std::string> execute_via_vm(std::string_view name,
                                          std::span<const std::string> args);

// The library as the evaluator holds it. Holds no state.
class BuiltinRegistry {
 public:
  // True for the library's own builtins and for every safe function.
  [[nodiscard]] bool has(std::string_view name) const;
};

}  // namespace tarnwick::php_vm::builtins
