// Rapid-scan store: put rate into a fresh "new" store and get rate from
// the "current" store it becomes, over 10^6 records of a realistic size
// (51 bytes plus a short snippet), keys made from synthetic account paths
// and inodes as a scan makes them. Gets run in random order, as the walk of
// a tree meets files in an order unrelated to their keys.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "rapidscan/rapidscan.hpp"

namespace {

namespace fs = std::filesystem;
namespace rs = tarnwick::rapidscan;

constexpr size_t kRecords = 1'000'000;

fs::path bench_dir() {
  return fs::temp_directory_path() / ("tarnwick_rapidscan_bench_" + std::to_string(::getpid()));
}

rs::RapidScanConfig bench_config() {
  rs::RapidScanConfig c;
  c.db_path = bench_dir();
  c.hash_cap = 1 << 20;
  return c;
}

std::vector<int64_t> bench_keys() {
  std::vector<int64_t> keys;
  keys.reserve(kRecords);
  for (size_t i = 0; i < kRecords; ++i) {
    const std::string path = "/home/user" + std::to_string(i % 97) + "/public_html/wp-content/f" +
                             std::to_string(i) + ".php";
    keys.push_back(rs::key::compute_key(path, 1'000'000 + i));
  }
  return keys;
}

rs::RapidScanRecord bench_record(size_t i) {
  rs::RapidScanRecord r;
  r.scanned_ts = 1'790'000'000 + static_cast<int64_t>(i % 100'000);
  r.verdict = rs::Verdict::RX_GOOD;
  for (size_t b = 0; b < r.sha256.size(); ++b) r.sha256[b] = static_cast<uint8_t>(i * 31 + b);
  return r;
}

void BM_PutThenGet(benchmark::State& state) {
  const bool gets = state.range(0) == 1;
  const std::vector<int64_t> keys = bench_keys();
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(bench_dir());
    fs::create_directories(bench_dir());
    fs::permissions(bench_dir(), fs::perms::owner_all, fs::perm_options::replace);
    auto storage = rs::RapidScanStorage::open(bench_config());
    if (!storage) {
      state.SkipWithError(storage.error().message().c_str());
      return;
    }
    if (gets) {
      for (size_t i = 0; i < kRecords; ++i) (void)storage->put(keys[i], bench_record(i));
      (void)storage->finish();
      storage = rs::RapidScanStorage::open(bench_config());
    }
    std::vector<int64_t> order = keys;
    std::shuffle(order.begin(), order.end(), std::mt19937_64(5));
    state.ResumeTiming();
    size_t found = 0;
    if (gets) {
      for (const int64_t k : order) found += storage->get_old(k).has_value();
    } else {
      for (size_t i = 0; i < kRecords; ++i) {
        found += storage->put(keys[i], bench_record(i)).has_value();
      }
      (void)storage->finish();  // closing completes the writes
    }
    benchmark::DoNotOptimize(found);
    if (found != kRecords) state.SkipWithError("not every record was stored or found");
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kRecords));
  fs::remove_all(bench_dir());
}
BENCHMARK(BM_PutThenGet)->Arg(0)->Arg(1)->ArgNames({"get"})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
