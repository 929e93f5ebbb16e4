// The per-file instant-scan client against the in-process fake cloud:
// uploads per second of 4 KiB files over 4 uploaders (one request each,
// answered with a small verdict document), and the cost of one `submit`
// call while the uploaders keep up, which is what a scanning thread pays
// per suspicious file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "cis/cis.hpp"
#include "support/fake_cloud.hpp"

namespace {

namespace cis = tarnwick::cis;
namespace ts = tarnwick::test_support;

constexpr size_t kFileBytes = 4096;
constexpr size_t kUploaders = 4;
const std::string kAnswer = R"({"status":"ok","result":{"white":true}})";

std::shared_ptr<cis::CisClient> make(const ts::FakeCloud& fake, bool synchronous) {
  auto made = cis::CisClient::create(fake.url(), "bench-server", synchronous, std::nullopt,
                                     kUploaders);
  return made ? *made : nullptr;
}

// Files uploaded per second: each iteration hands 1,000 files over, each
// once the queue has room (so none is skipped), and waits until all are
// answered.
void BM_UploadThroughput(benchmark::State& state) {
  ts::FakeCloud fake;
  fake.play(ts::FakeAction::reply(200, kAnswer));
  auto client = make(fake, false);
  if (!client) {
    state.SkipWithError("client not built");
    return;
  }
  const std::string content(kFileBytes, 'x');
  constexpr size_t kPerIteration = 1000;
  uint64_t files = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < kPerIteration; ++i) {
      while (client->in_flight() >= cis::kUploadQueueCapacity) std::this_thread::yield();
      client->submit("/home/u/public_html/f" + std::to_string(i) + ".php", content, 1001, "h");
    }
    while (client->in_flight() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    files += kPerIteration;
  }
  (void)client->close();
  if (client->stats().errors != 0 || client->stats().skipped != 0) {
    state.SkipWithError("uploads failed or were skipped");
  }
  state.counters["uploads_per_s"] =
      benchmark::Counter(static_cast<double>(files), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UploadThroughput)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// One default-mode `submit`, timed alone; the median over the repetitions
// is the figure. The queue is let drain between submissions, so each call
// finds room (a full queue only makes `submit` cheaper: it skips).
void BM_Submit(benchmark::State& state) {
  ts::FakeCloud fake;
  fake.play(ts::FakeAction::reply(200, kAnswer));
  auto client = make(fake, false);
  if (!client) {
    state.SkipWithError("client not built");
    return;
  }
  const std::string content(kFileBytes, 'x');
  std::vector<double> samples;
  for (auto _ : state) {
    state.PauseTiming();
    std::string path = "/home/u/public_html/f.php";
    std::string bytes = content;
    while (client->in_flight() >= cis::kUploadQueueCapacity / 2) std::this_thread::yield();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    client->submit(std::move(path), std::move(bytes), 1001, "h");
    samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  (void)client->close();
  std::sort(samples.begin(), samples.end());
  if (!samples.empty()) state.counters["median_us"] = samples[samples.size() / 2];
  state.counters["skipped"] = static_cast<double>(client->stats().skipped);
}
BENCHMARK(BM_Submit)->Iterations(20000);

}  // namespace
