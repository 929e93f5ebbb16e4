/*
 * Checks the figures kept between two statistics messages, and the clock rule for when the next
 * one is due. Instants are passed in, so no test waits. Resetting the counters and marking the
 * send are separate calls, and a new period takes both.
 */
#include "resident/resident_stats.hpp"

#include <gtest/gtest.h>

namespace tarnwick::resident {
namespace {

using namespace std::chrono_literals;
using Instant = ResidentStats::Instant;

TEST(ResidentStats, Quantiles) {
  // The expected pairs are p50 and p95. They fit the sorted sample at index n * q rounded down:
  // four samples give indexes 2 and 3, so 300 and 400.
  const std::vector<std::pair<std::vector<uint64_t>, std::pair<uint64_t, uint64_t>>> cases = {
      {{}, {0, 0}},
      {{7}, {7, 7}},
      {{100, 200, 300, 400}, {300, 400}},
      {{400, 100, 300, 200}, {300, 400}},  // order of arrival does not matter
      {{1, 2}, {2, 2}},
      {{5, 5, 5, 1}, {5, 5}},
  };
  for (const auto& [samples, q] : cases) {
    EXPECT_EQ(ResidentStats::upload_latency_quantiles_from(samples), q) << samples.size();
  }
  std::vector<uint64_t> hundred;
  // Filled in descending order: without sorting, indexes 50 and 95 would give 50 and 5, not 51 and
  // 96.
  for (uint64_t i = 100; i >= 1; --i) hundred.push_back(i);
  EXPECT_EQ(ResidentStats::upload_latency_quantiles_from(hundred), std::make_pair(uint64_t{51}, uint64_t{96}));
}

TEST(ResidentStats, UploadJobsCountedAndSampled) {
  ResidentStats s(Instant(0s));
  for (uint64_t ms : {1000, 2000, 4000}) s.record_upload_job(ms);
  EXPECT_EQ(s.upload_jobs, 3u);
  EXPECT_EQ(s.upload_latency_total_ms, 7000u);
  EXPECT_EQ(s.upload_latency_overflow, 0u);
  EXPECT_EQ(s.upload_latency_samples, (std::vector<uint64_t>{1000, 2000, 4000}));

  // Exactly 10 s is no overflow, one millisecond more is; both count in the total.
  s.record_upload_job(10'000);
  EXPECT_EQ(s.upload_latency_overflow, 0u);
  s.record_upload_job(10'001);
  EXPECT_EQ(s.upload_latency_overflow, 1u);
  EXPECT_EQ(s.upload_latency_total_ms, 27'001u);

  ResidentStats full(Instant(0s));
  // Once the list is full, a job still adds to the count and total, but its latency is not stored.
  for (size_t i = 0; i < kMaxLatencySamples; ++i) full.record_upload_job(1);
  full.record_upload_job(50);
  EXPECT_EQ(full.upload_jobs, 100'001u);
  EXPECT_EQ(full.upload_latency_total_ms, 100'050u);
  EXPECT_EQ(full.upload_latency_samples.size(), kMaxLatencySamples);
  EXPECT_EQ(full.upload_latency_samples.back(), 1u);
}

TEST(ResidentStats, PeriodOnTheClock) {
  const Instant t0(5000s);
  ResidentStats s(t0);
  EXPECT_FALSE(s.should_send_stats(t0));
  EXPECT_FALSE(s.should_send_stats(t0 + 10'799s));
  EXPECT_FALSE(s.should_send_stats(t0 + 10'799s + 999ms));
  EXPECT_TRUE(s.should_send_stats(t0 + 10'800s));
  EXPECT_FALSE(s.should_send_stats(t0 - 20'000s));  // a clock before the start

  s.record_upload_job(20);
  s.notify_jobs = 4;
  s.cas_time = 1.5;
  s.reset_counters();
  s.mark_stats_sent(t0 + 10'800s);
  EXPECT_EQ(s.upload_jobs, 0u);
  EXPECT_EQ(s.notify_jobs, 0u);
  EXPECT_EQ(s.cas_time, 0.0);
  EXPECT_TRUE(s.upload_latency_samples.empty());
  // The next period runs from the marked send: 10,800 + 10,800 = 21,600 s.
  EXPECT_FALSE(s.should_send_stats(t0 + 21'599s));
  EXPECT_TRUE(s.should_send_stats(t0 + 21'600s));
}

}  // namespace
}  // namespace tarnwick::resident
