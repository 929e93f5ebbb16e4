#pragma once
// Cloud-only scanning: the pieces of it the scanner holds from construction.
//
// The cloud-only client is not built yet. What stands is the state every
// client of one scanner shares: the circuit breaker (closed, no errors, a
// 60 s probe interval) and the stream-upload switch, and the random scan id.
// Both records are atomics, safe to share between threads.
#include <array>
#include <atomic>
#include <cstdint>
#include <random>

namespace tarnwick::cloudonly {

// A fresh breaker probes the service again at most this often once open.
inline constexpr uint64_t kBreakerProbeIntervalMs = 60'000;

struct BreakerState {
  std::atomic<uint32_t> error_count{0};
  std::atomic<bool> open{false};
  std::atomic<uint64_t> probe_interval_ms{kBreakerProbeIntervalMs};
  std::atomic<uint64_t> last_probe_ms{0};  // 0: no probe yet
};

struct StreamState {
  std::atomic<bool> streaming_allowed{true};
};

class CloudOnlyClient;

using ScanId = std::array<uint8_t, 16>;

inline ScanId random_scan_id() {
  std::random_device rd;
  ScanId id{};
  for (auto& b : id) b = static_cast<uint8_t>(rd());
  return id;
}

}  // namespace tarnwick::cloudonly
