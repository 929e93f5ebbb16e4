/*
 * Turns a time budget into a fixed point on the monotonic clock and later compares a fresh reading
 * with it; a clock reading or budget below zero counts as zero.
 */
#include "php_vm/vm_deadline.hpp"

#include "utils/sys/env.hpp"

namespace tarnwick::php_vm {
namespace {

constexpr uint64_t kNanosPerSecond = 1'000'000'000;

struct MonotonicNow {
  uint64_t secs;
  uint32_t nanos;
};

MonotonicNow monotonic_now() {
  const int64_t ns = utils::sys::default_env().monotonic_ns();
  const uint64_t u = ns > 0 ? static_cast<uint64_t>(ns) : 0;
  return {u / kNanosPerSecond, static_cast<uint32_t>(u % kNanosPerSecond)};
}

}  // namespace

VmDeadline VmDeadline::after(std::chrono::nanoseconds budget) {
  const MonotonicNow now = monotonic_now();
  const uint64_t add = budget.count() > 0 ? static_cast<uint64_t>(budget.count()) : 0;
  // The sum carries at most one second: 0.7 s plus 1.6 s gives 1'300'000'000, so secs grows by 1 +
  // 1 and nanos becomes 300'000'000, below kNoDeadlineNanos.
  const uint64_t nanos = now.nanos + add % kNanosPerSecond;
  return {now.secs + add / kNanosPerSecond + nanos / kNanosPerSecond,
          static_cast<uint32_t>(nanos % kNanosPerSecond)};
}

bool VmDeadline::passed() const {
  if (!is_set()) return false;
  const MonotonicNow now = monotonic_now();
  return now.secs > secs || (now.secs == secs && now.nanos > nanos);
}

}  // namespace tarnwick::php_vm
