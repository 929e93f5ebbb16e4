#pragma once
// The usage counters of the current statistics period.
//
// The job handlers add to them; the daemon loop asks whether the period is
// over, hands them to the reporter and resets them. Owned by the daemon
// thread and changed only there. Times are monotonic instants handed in by
// the caller, so the period can be driven by any clock.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tarnwick::resident {

// Latency samples kept per period (800,000 bytes); later jobs are counted
// but not sampled.
inline constexpr size_t kMaxLatencySamples = 100'000;
// Upload jobs slower than this count as overflow.
inline constexpr uint64_t kUploadLatencyOverflowMs = 10'000;
// Length of one statistics period.
inline constexpr std::chrono::seconds kStatsPeriod{10'800};

struct ResidentStats {
  // A monotonic clock reading (utils::sys::Clock::monotonic).
  using Instant = std::chrono::nanoseconds;

  std::vector<uint64_t> upload_latency_samples;  // milliseconds
  Instant last_stats_sent;                       // start of the current period
  uint64_t upload_jobs = 0;
  uint64_t notify_jobs = 0;
  uint64_t files_upload = 0;
  uint64_t files_notify = 0;
  uint64_t files_scanned = 0;
  uint64_t malware_files = 0;
  uint64_t suspicious_files = 0;
  uint64_t upload_latency_total_ms = 0;
  uint64_t upload_latency_overflow = 0;
  double cas_time = 0.0;  // seconds spent in cloud hash lookups
  uint64_t white_count = 0;
  uint64_t white_extended_count = 0;
  uint64_t black_count = 0;

  // A new period starting at `now`, all counters 0.
  explicit ResidentStats(Instant now) : last_stats_sent(now) {}

  void record_upload_job(uint64_t latency_ms);
  // At least one whole period has passed since the period started.
  [[nodiscard]] bool should_send_stats(Instant now) const;
  void mark_stats_sent(Instant now) { last_stats_sent = now; }
  // Empties the samples and sets every counter to 0 (the period start stays).
  void reset_counters();

  // (p50, p95) of the samples; (0, 0) without samples.
  [[nodiscard]] static std::pair<uint64_t, uint64_t> upload_latency_quantiles_from(
      std::vector<uint64_t> samples);
};

}  // namespace tarnwick::resident
