#include "php_vm/vm_deadline.hpp"

#include <time.h>

namespace tarnwick::php_vm {
namespace {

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

}  // namespace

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
  return now.secs > secs || (now.secs == secs && now.nanos > nanos);
}

}  // namespace tarnwick::php_vm
