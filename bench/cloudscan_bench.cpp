// Throughput of the cloud hash lookup against the in-process fake of the
// service (clear text on 127.0.0.1, one kept-alive connection):
//   BM_HashesThroughFake: hashes per second through check_hashes_batched in
//     requests of 1,000 hashes, the answer naming every hash white (request
//     text, HTTP round trip, strict reading of a 5 KB answer);
//   BM_ProcessFilesCached: files per second through process_files for 4 KiB
//     files whose hashes the entries already remember (size checks, request
//     groups, answer merge keyed by path), the cached case of a rescan.
//
// Closing note (RelWithDebInfo, shared 8-helper machine, one run):
//   BM_HashesThroughFake   ~1.2 M hashes/s   (target: at least 200,000)
//   BM_ProcessFilesCached  ~115 k files/s    (target: at least 20,000); most
//     of it is the component-wise path comparison of the result's maps.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cloudscan/cloud_scanner.hpp"
#include "support/fake_cloud.hpp"

namespace {

namespace cs = tarnwick::cloudscan;
namespace ts = tarnwick::test_support;

std::string all_white_answer(size_t n) {
  std::string body = R"({"status":"ok","result":{"white":[)";
  for (size_t i = 0; i < n; ++i) {
    if (i) body += ',';
    body += std::to_string(i);
  }
  return body + "]}}";
}

ts::FakeCloud& fake() {
  static auto* f = [] {
    auto* made = new ts::FakeCloud(ts::FakeCloudOptions{false});
    made->play(ts::FakeAction::reply(200, all_white_answer(cs::kHashesPerRequest)));
    return made;
  }();
  return *f;
}

std::string hex_of(size_t i) {
  std::string h = std::to_string(i);
  return std::string(64 - h.size(), 'c') + h;
}

cs::CloudScanner make_scanner() {
  cs::CloudScanClientSettings s;
  s.token = "bench";
  s.url = fake().url("/api/hashes/check");
  s.max_file_size = 650 * 1024;
  s.max_elf_size = 100 * 1024 * 1024;
  s.timeout_secs = 10;
  auto made = cs::CloudScanner::create(s);
  if (!made) std::abort();
  return std::move(*made);
}

void BM_HashesThroughFake(benchmark::State& state) {
  auto scanner = make_scanner();
  const size_t n = static_cast<size_t>(state.range(0));
  std::vector<std::string> hashes;
  for (size_t i = 0; i < n; ++i) hashes.push_back(hex_of(i));
  for (auto _ : state) {
    auto out = scanner.client().check_hashes_batched(hashes);
    if (out.unanswered_batches != 0) state.SkipWithError("a request failed");
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_HashesThroughFake)->Arg(10000)->UseRealTime();

class CachedSource final : public cs::LookupSource {
 public:
  explicit CachedSource(size_t n) {
    for (size_t i = 0; i < n; ++i) hashes_.push_back(cs::LookupHash{hex_of(i), 4096, false});
  }
  std::optional<cs::LookupHash> known_hash(size_t i) override { return hashes_[i]; }
  tarnwick::utils::Result<bool> starts_with_elf_magic(size_t) override { return false; }
  tarnwick::utils::Result<cs::LookupHash> hash(size_t i, uint64_t, bool) override {
    return hashes_[i];
  }

 private:
  std::vector<cs::LookupHash> hashes_;
};

void BM_ProcessFilesCached(benchmark::State& state) {
  auto scanner = make_scanner();
  const size_t n = static_cast<size_t>(state.range(0));
  std::vector<cs::LookupFile> files;
  for (size_t i = 0; i < n; ++i) {
    files.push_back(cs::LookupFile{"/home/u/public_html/wp-content/plugins/p/f" +
                                       std::to_string(i) + ".php",
                                   4096});
  }
  CachedSource source(n);
  for (auto _ : state) {
    auto result = scanner.process_files(files, source, false);
    if (result.white.size() != n) state.SkipWithError("not every file answered");
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_ProcessFilesCached)->Arg(5000)->UseRealTime();

}  // namespace
