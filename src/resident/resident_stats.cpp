/*
 * Collects upload latencies, tells when a period has run out and picks percentiles from the
 * samples.
 */
#include "resident/resident_stats.hpp"

#include <algorithm>

namespace tarnwick::resident {

void ResidentStats::record_upload_job(uint64_t latency_ms) {
  ++upload_jobs;
  upload_latency_total_ms += latency_ms;
  if (latency_ms > kUploadLatencyOverflowMs) ++upload_latency_overflow;
  // The total above goes on growing past the sample cap, so the average covers all jobs and the
  // percentiles only the first 100,000.
  if (upload_latency_samples.size() < kMaxLatencySamples) upload_latency_samples.push_back(latency_ms);
}

bool ResidentStats::should_send_stats(Instant now) const {
  if (now < last_stats_sent) return false;
  return std::chrono::duration_cast<std::chrono::seconds>(now - last_stats_sent) >= kStatsPeriod;
}

void ResidentStats::reset_counters() {
  const Instant start = last_stats_sent;
  *this = ResidentStats(start);
}

std::pair<uint64_t, uint64_t> ResidentStats::upload_latency_quantiles_from(
    std::vector<uint64_t> samples) {
  if (samples.empty()) return {0, 0};
  std::sort(samples.begin(), samples.end());
  const size_t n = samples.size();
  // Indexes into the sorted samples: 20 of them give positions 10 and 19, a single one gives
  // position 0 twice.
  return {samples[std::min(n - 1, n * 50 / 100)], samples[std::min(n - 1, n * 95 / 100)]};
}

}  // namespace tarnwick::resident
