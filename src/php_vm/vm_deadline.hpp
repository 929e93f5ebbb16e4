#pragma once
// The deadline of one interpreter run, shared by the tokenizer, the parser,
// the evaluator and the builtins.
//
// A deadline is a point of the monotonic clock (CLOCK_MONOTONIC) held as
// whole seconds and nanoseconds; a nanosecond field of kNoDeadlineNanos
// means "no deadline". It has passed when the clock reads strictly later
// than that point. Reading it is one clock_gettime call, so hot loops test
// it only every so many steps.
#include <chrono>
#include <cstdint>

namespace tarnwick::php_vm {

struct VmDeadline {
  static constexpr uint32_t kNoDeadlineNanos = 1'000'000'000;

  uint64_t secs = 0;
  uint32_t nanos = kNoDeadlineNanos;

  static VmDeadline none() { return {}; }
  // The instant `budget` from now on the monotonic clock.
  static VmDeadline after(std::chrono::nanoseconds budget);

  [[nodiscard]] bool is_set() const { return nanos != kNoDeadlineNanos; }
  // True when a deadline is set and the monotonic clock reads strictly
  // later than it.
  [[nodiscard]] bool passed() const;

  friend bool operator==(const VmDeadline&, const VmDeadline&) = default;
};

}  // namespace tarnwick::php_vm
