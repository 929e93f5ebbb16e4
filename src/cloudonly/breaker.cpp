// The probing circuit breaker shared by the cloud clients of one process.
//
// Every field is an atomic and no operation takes a lock: the breaker sits
// on the path of every request. Opening is one swap of `open` (so the
// opening line is written once, by the thread whose error opened it), and
// a probe is released by one compare-and-swap of the last probe time, so
// of any number of callers racing after the interval exactly one gets it.
#include "cloudonly/cloudonly.hpp"
#include "utils/log.hpp"

namespace tarnwick::cloudonly {
namespace {
constexpr std::string_view kLogTarget = "tarnwick::cloudonly";
}  // namespace

uint64_t BreakerState::now_ms() {
  utils::sys::Clock& clock = clock_ != nullptr ? *clock_ : utils::sys::default_env();
  const int64_t now = clock.monotonic_ns();
  int64_t origin = origin_ns_.load(std::memory_order_acquire);
  // The first reading fixes the origin; a racing first reading that loses
  // the exchange gets the winner's value in `origin`.
  if (origin == INT64_MIN && origin_ns_.compare_exchange_strong(origin, now)) origin = now;
  return now > origin ? static_cast<uint64_t>(now - origin) / 1'000'000 : 0;
}

uint32_t BreakerState::record_error() {
  const uint32_t n = error_count.fetch_add(1, std::memory_order_acq_rel) + 1;
  if (n >= kBreakerErrorThreshold && !open.exchange(true, std::memory_order_acq_rel)) {
    last_probe_ms.store(now_ms(), std::memory_order_release);
    TW_WARN(
        "[cloud] circuit breaker opened after {} consecutive errors; one probe every {}ms until "
        "it recovers",
        n, probe_interval_ms.load(std::memory_order_relaxed));
  }
  return n;
}

bool BreakerState::allows_request() {
  if (!open.load(std::memory_order_acquire)) return true;
  uint64_t last = last_probe_ms.load(std::memory_order_acquire);
  const uint64_t now = now_ms();
  const uint64_t since = now >= last ? now - last : 0;
  if (since < probe_interval_ms.load(std::memory_order_relaxed)) return false;
  if (!last_probe_ms.compare_exchange_strong(last, now, std::memory_order_acq_rel)) return false;
  TW_DEBUG("[cloud] circuit breaker half-open: releasing one probe request");
  return true;
}

void BreakerState::record_success() {
  error_count.store(0, std::memory_order_release);
  if (open.exchange(false, std::memory_order_acq_rel)) {
    TW_WARN("[cloud] circuit breaker closed: probe succeeded, traffic resumes");
  }
}

}  // namespace tarnwick::cloudonly
