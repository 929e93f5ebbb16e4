// The batch instant-scan client end to end against the in-process fake
// cloud: a 500-file batch of 4 KiB PHP-like files is encoded, compressed
// with the shared dictionary, posted, and its 500-verdict answer decoded,
// over clear text and over TLS. Reports batches per second and the bytes
// the request body puts on the wire per file.
#include <benchmark/benchmark.h>

#include <atomic>
#include <random>

#include "cis/cis.hpp"
#include "support/cloud_frames.hpp"
#include "support/fake_cloud.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace cis = tarnwick::cis;
namespace cloudonly = tarnwick::cloudonly;
namespace ts = tarnwick::test_support;

constexpr size_t kFiles = 500;
constexpr size_t kFileBytes = 4096;

// The fixed seed makes each run build the same 500 files, so figures from different runs compare
// like with like. BM_ScanBatch calls it once, before its timed loop.
std::vector<cloudonly::batch::CandidateFile> make_files() {
  std::mt19937 rng(55);
  const char* words[] = {"$user", "$post", "get_option(", "wp_enqueue_script(", "esc_html(",
                         "array(", "return", "function", "isset(", "$_GET['page']", "=>", ";"};
  std::vector<cloudonly::batch::CandidateFile> out;
  for (size_t i = 0; i < kFiles; ++i) {
    cloudonly::batch::CandidateFile f;
    f.path = "/home/u" + std::to_string(i % 40) + "/public_html/wp-content/plugins/p/f" +
             std::to_string(i) + ".php";
    std::string s = "<?php\n";
    // The last word may overshoot 4096 bytes; the resize after the loop cuts the text to exactly
    // kFileBytes, perhaps in mid-word.
    while (s.size() < kFileBytes) {
      s += words[rng() % 12];
      s += (rng() % 7 == 0) ? "\n" : " ";
      if (rng() % 11 == 0) s += std::to_string(rng());
    }
    s.resize(kFileBytes);
    f.content = std::move(s);
    // These are random bytes and not the digest of the content; they cost no hashing and still
    // differ from file to file.
    for (auto& b : f.sha256) b = static_cast<uint8_t>(rng());
    f.size = f.content.size();
    out.push_back(std::move(f));
  }
  return out;
}

// Builds one entry for each file index, so the answer covers the whole batch. Indexes 0, 50, 100
// and so on up to 450 are Black, which makes 10 detections; the other 490 are White with an empty
// name.
std::string verdicts_answer() {
  std::vector<ts::VerdictEntry> entries;
  for (uint32_t i = 0; i < kFiles; ++i) {
    entries.push_back({i, i % 50 == 0 ? cloudonly::Verdict::Black : cloudonly::Verdict::White,
                       i % 50 == 0 ? "php.webshell.generic" : ""});
  }
  return ts::poll_resp_frame(cloudonly::JobState::Complete, entries);
}

void BM_ScanBatch(benchmark::State& state) {
  const bool tls = state.range(0) != 0;
  ts::FakeCloud fake(ts::FakeCloudOptions{tls});
  fake.play(ts::FakeAction::reply(200, verdicts_answer(), {{"X-CIS-Profile", "tarnwick_only"}}));
  std::atomic<size_t> wire_bytes{0};
  // Each request overwrites the size instead of adding to it, so the counter describes one batch
  // however many iterations run. It holds the body alone, without headers.
  fake.on_request([&wire_bytes](const ts::RecordedRequest& r) { wire_bytes = r.body.size(); });
  ts::TempDir dir;
  cis::BatchConfig config = cis::BatchConfig::create(fake.url());
  cis::BatchClientOptions options;
  if (tls) options.http.ca_file = fake.ca_file();
  auto client = cis::BatchCisClient::create(config, ts::write_and_load_dict(dir.path() / "dict"),
                                            std::make_shared<cloudonly::BreakerState>(), options);
  if (!client) {
    state.SkipWithError("client not built");
    return;
  }
  const auto files = make_files();
  const cloudonly::Id16 scan_id{};
  for (auto _ : state) {
    const auto out = client->scan_batch(files, scan_id);
    // A short answer counts as a failure too, so the reported rate covers only batches in which
    // every file got an answer.
    if (out.failure || out.answers.size() != kFiles) {
      state.SkipWithError("batch failed");
      break;
    }
    benchmark::DoNotOptimize(out.answers.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["batches_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // The last body size spread over the batch: a body of 100,000 bytes would give 200 per file, to
  // set against the 4096 raw bytes.
  state.counters["wire_bytes_per_file"] = static_cast<double>(wire_bytes.load()) / kFiles;
  state.counters["raw_bytes_per_file"] = static_cast<double>(kFileBytes);
}
BENCHMARK(BM_ScanBatch)->Arg(0)->Arg(1)->ArgName("tls")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
