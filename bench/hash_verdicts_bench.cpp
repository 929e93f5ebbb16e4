// Hash-verdict reporting costs on the scan threads: one daily-filter test
// (the per-verdict check, lock-free) and one `record` of a hash already
// reported today (the common case on a server scanned every day).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "hash_verdicts/day_filter.hpp"
#include "hash_verdicts/hash_verdicts.hpp"
#include "utils/digest.hpp"
#include "utils/hex.hpp"

namespace {

using namespace tarnwick;

std::vector<std::string> hashes(size_t n, size_t salt) {
  std::vector<std::string> out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const std::string text = std::to_string(salt) + ":" + std::to_string(i);
    utils::MemorySource src(text);
    out.push_back(utils::hex::encode(utils::stream_sha256(src, UINT64_MAX)->digest));
  }
  return out;
}

hash_verdicts::DayFilter& shared_filter() {
  static hash_verdicts::DayFilter f =
      hash_verdicts::DayFilter::private_filter(utils::sys::default_env());
  return f;
}

// 64K hashes per thread, packed in one buffer as a scan hands them over
// (the text of the hash just computed is in cache); the filter's words are
// spread over its 8 MiB. New on the first pass, seen afterwards.
void BM_TestAndSet(benchmark::State& state) {
  const size_t kCount = static_cast<size_t>(state.range(0));
  std::string packed;
  packed.reserve(kCount * 64);
  for (const auto& h : hashes(kCount, static_cast<size_t>(state.thread_index()))) packed += h;
  const std::string_view all(packed);
  const uint32_t h = hash_verdicts::label_hash("pcre:no_match");
  auto& filter = shared_filter();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(filter.test_and_set(h, all.substr((i++ & (kCount - 1)) * 64, 64)));
  }
  state.SetItemsProcessed(state.iterations());
}
// 65,536 hashes spread their probes over the whole filter (the cold case);
// 256 keep them in cache (the cost of the test itself).
BENCHMARK(BM_TestAndSet)->Arg(1 << 16)->Arg(256)->Threads(1)->Threads(8)->UseRealTime();

// record() of a hash the filter has seen: label gate, cached-hash miss on a
// ready hex text, filter test, deduped counter.
void BM_RecordSeen(benchmark::State& state) {
  const auto hs = hashes(1024, 7);
  for (const auto& h : hs) {
    hash_verdicts::begin_file();
    hash_verdicts::record("pcre", "no_match", hash_verdicts::HexDigest{h});
  }
  size_t i = 0;
  for (auto _ : state) {
    hash_verdicts::begin_file();
    hash_verdicts::record("pcre", "no_match", hash_verdicts::HexDigest{hs[i++ & 1023]});
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["deduped"] = static_cast<double>(hash_verdicts::current()->deduped());
}

// Arms a reporter against an endpoint nobody serves (nothing is ever
// posted: batches fill only at 5,000 new hashes, and the seen ones never
// queue), with a private filter.
class ArmedReporter {
 public:
  ArmedReporter() {
    char dir_tmpl[] = "/tmp/tw-hv-bench-XXXXXX";
    dir_ = ::mkdtemp(dir_tmpl);
    const std::string token = dir_ + "/token";
    const std::string flags = dir_ + "/flags.json";
    if (FILE* f = std::fopen(token.c_str(), "w")) {
      std::fputs("aGVhZA.Ym9keQ.c2ln", f);
      std::fclose(f);
    }
    if (FILE* f = std::fopen(flags.c_str(), "w")) {
      std::fputs(R"({"flags":["hash_verdicts_enabled"]})", f);
      std::fclose(f);
    }
    hash_verdicts::init(hash_verdicts::Config{"http://127.0.0.1:9/api/hashes/report", token,
                                              hash_verdicts::kPostBound});
    hash_verdicts::refresh_gate_from(flags);
  }
  ~ArmedReporter() {
    hash_verdicts::reset_for_tests();
    std::remove((dir_ + "/token").c_str());
    std::remove((dir_ + "/flags.json").c_str());
    std::remove(dir_.c_str());
  }

 private:
  std::string dir_;
};

void BM_RecordSeenArmed(benchmark::State& state) {
  static ArmedReporter armed;
  if (!hash_verdicts::current()) {
    state.SkipWithError("reporter not armed");
    return;
  }
  BM_RecordSeen(state);
}
BENCHMARK(BM_RecordSeenArmed);

}  // namespace
