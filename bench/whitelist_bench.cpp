// Whitelist database: load time of a production-sized file (10^7 digests,
// about 200 MB) read warm from the page cache, and single-thread lookup
// rate over a mix of held and absent digests given as hex text, in random
// order over the whole database (every lookup a memory miss, as in a scan)
// and over a cache-resident one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/whitelist_writer.hpp"
#include "utils/hex.hpp"
#include "utils/log.hpp"
#include "whitelist/whitelist.hpp"

namespace {

namespace tt = tarnwick::test_tools;
namespace wl = tarnwick::whitelist;

constexpr std::size_t kDigests = 10'000'000;
// Lookup texts prepared up front; far more than the caches hold, so the
// rate includes the memory misses of a real scan.
constexpr std::size_t kProbes = 1 << 20;

struct BenchDb {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("tarnwick_whitelist_bench_" + std::to_string(::getpid()));
  std::filesystem::path file = dir / "QUELLOR-WHITELIST.db";
  // 40-character hex texts back to back (a scan looks up a digest it has
  // just computed, so the text itself is not a cache miss); even: held, odd:
  // absent.
  std::string probes;
  std::string_view probe(std::size_t i) const { return std::string_view(probes).substr(40 * i, 40); }
  BenchDb() {
    std::filesystem::create_directories(dir);
    auto held = tt::random_sha1_records(kDigests, 1);
    const auto absent = tt::random_sha1_records(kProbes / 2, 2);
    for (std::size_t i = 0; i < kProbes / 2; ++i) {
      probes += tarnwick::utils::hex::encode(held[(i * 7919) % kDigests]);
      auto miss = absent[i];
      miss[19] ^= 0x5a;  // differs from every held record's index bytes
      miss[12] = 0xff;
      probes += tarnwick::utils::hex::encode(miss);
    }
    if (!tt::write_whitelist_db(file, std::move(held))) std::abort();
  }
  ~BenchDb() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

const BenchDb& bench_db() {
  static const BenchDb db;
  return db;
}

void BM_Load(benchmark::State& state) {
  tarnwick::utils::log::CaptureForTests quiet([](std::string_view) {});
  const auto& db = bench_db();
  (void)wl::WhitelistDb::load(db.file);  // warm the page cache
  for (auto _ : state) {
    auto loaded = wl::WhitelistDb::load(db.file);
    if (!loaded) state.SkipWithError(loaded.error().full().c_str());
    benchmark::DoNotOptimize(loaded);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(db.file)));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Contains(benchmark::State& state) {
  tarnwick::utils::log::CaptureForTests quiet([](std::string_view) {});
  const auto& db = bench_db();
  const auto loaded = wl::WhitelistDb::load(db.file);
  if (!loaded) {
    state.SkipWithError(loaded.error().full().c_str());
    return;
  }
  std::size_t i = 0, hits = 0;
  for (auto _ : state) {
    hits += loaded->contains(db.probe(i)) ? 1 : 0;
    i = (i + 1) & (kProbes - 1);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.counters["hit_share"] = benchmark::Counter(static_cast<double>(hits) /
                                                   static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Contains);

// The same lookups over a database small enough to stay in the caches: the
// cost of decoding and searching without waiting for memory.
void BM_ContainsCacheResident(benchmark::State& state) {
  constexpr std::size_t kHeld = 4096;
  const auto held = tt::random_sha1_records(kHeld, 3);
  std::vector<std::string> hex;
  for (const auto& r : held) hex.push_back(tarnwick::utils::hex::encode(r));
  const auto db = wl::WhitelistDb::from_digests(hex);
  std::size_t i = 0, hits = 0;
  for (auto _ : state) {
    hits += db.contains(hex[i]) ? 1 : 0;
    i = (i + 1) & (kHeld - 1);
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_ContainsCacheResident);

}  // namespace
