// Cost of the resident daemon's notify jobs.
//
//   NotifyJob500       process_notify_job over 500 PHP files of 4 KiB each
//                      (files/s); compare with OneShotJobs1, a one-shot scan
//                      of the same files on one thread: the job should keep
//                      at least 90% of its speed.
//   OneShotJobs1       Scanner::scan of the directory holding those files,
//                      single-threaded (the `--jobs 1` form).
//   Report10k          a resident report of 10,000 detections built and
//                      written to "out" (target: under 100 ms).
//   YieldToUpload      from an upload job file appearing in the upload
//                      directory mid-notify-job to the notify job handing
//                      the daemon back (the part of an upload job's wait the
//                      notify job adds); reported as p50/p99 counters in ms
//                      (target: p99 under 150 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "resident/housekeeping.hpp"
#include "resident/notify_job.hpp"
#include "resident/report.hpp"
#include "scanner/scanner.hpp"
#include "tools/sigdb_writer.hpp"
#include "utils/base64.hpp"

namespace {

namespace fs = std::filesystem;
namespace resident = tarnwick::resident;
namespace scanner = tarnwick::scanner;
using tarnwick::test_tools::SigList;

constexpr int kFiles = 500;
constexpr size_t kFileBytes = 4096;
constexpr int kReportDetections = 10'000;

class BenchDir {
 public:
  BenchDir() {
    std::string tmpl = (fs::temp_directory_path() / "tarnwick-bench-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~BenchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// PHP text of exactly kFileBytes bytes that no signature matches.
std::string php_file(int i) {
  std::string s = "<?php\n// file " + std::to_string(i) + "\n";
  while (s.size() + 40 < kFileBytes) s += "$v" + std::to_string(s.size()) + " = strlen('abcdef');\n";
  s.resize(kFileBytes - 3, ' ');
  return s + "?>\n";
}

// The site of kFiles files, its signature database and a scanner.
struct Site {
  BenchDir dir;
  fs::path root = dir.path() / "site";
  std::vector<std::string> files;
  std::unique_ptr<scanner::Scanner> scanner;

  explicit Site(std::optional<size_t> jobs) {
    fs::create_directories(root);
    for (int i = 0; i < kFiles; ++i) {
      const fs::path p = root / ("f" + std::to_string(i) + ".php");
      std::ofstream(p, std::ios::binary) << php_file(i);
      files.push_back(p.string());
    }
    tarnwick::test_tools::SigDb db;
    db.add(SigList::FlexDbShe, R"(evil_php_marker\(\))", "PHP.Dropper.1");
    db.add(SigList::SusDb, R"(suspicious_call_marker)", "SUS.Call.1");
    db.version = "bench";
    (void)tarnwick::test_tools::write_sigdb(dir.path() / "main.db", db);
    scanner::config::ScanConfig c{};
    c.target_path = root;
    c.scan_roots = {root};
    c.max_size = 10 * 1024 * 1024;
    c.cloudscan_size = 10 * 1024 * 1024;
    c.avdb = dir.path() / "main.db";
    c.jobs = jobs;
    auto made = scanner::Scanner::create(std::move(c));
    if (made) scanner = std::move(*made);
  }

  resident::ResidentConfig config() const {
    auto config = resident::ResidentConfig{}
                      .with_resident_dir(dir.path() / "res")
                      .with_sensor_socket(dir.path() / "no-agent.sock");
    fs::create_directories(config.output_dir());
    fs::create_directories(config.upload_dir());
    return config;
  }

  resident::Job job() const {
    resident::JobJson body;
    for (const auto& f : files) body.files.push_back(tarnwick::utils::base64_encode(f));
    return resident::Job::from_json(dir.path() / "3f0c2a9e-1b7d-4e55-a0c4-9d2e6b1f7a08.notify_job",
                                    resident::JobType::Notify, body);
  }
};

void NotifyJob500(benchmark::State& state) {
  Site site(std::nullopt);
  if (!site.scanner) return state.SkipWithError("no scanner");
  const auto config = site.config();
  const auto job = site.job();
  resident::NotifyJobContext context{*site.scanner};
  resident::ResidentStats stats{std::chrono::nanoseconds(0)};
  for (auto _ : state) {
    auto r = resident::process_notify_job(job, config, context, stats, [] { return false; });
    if (!r || r->kind != resident::NotifyJobResult::Kind::Clean) {
      return state.SkipWithError(r ? r->debug_form().c_str() : r.error().message().c_str());
    }
  }
  state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(NotifyJob500)->Unit(benchmark::kMillisecond);

void OneShotJobs1(benchmark::State& state) {
  Site site(size_t{1});
  if (!site.scanner) return state.SkipWithError("no scanner");
  for (auto _ : state) {
    auto r = site.scanner->scan();
    if (!r) return state.SkipWithError(r.error().message().c_str());
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(OneShotJobs1)->Unit(benchmark::kMillisecond);

void Report10k(benchmark::State& state) {
  BenchDir dir;
  fs::create_directories(dir.path() / "out");
  scanner::ScanResult result;
  result.db_version = "bench";
  for (int i = 0; i < kReportDetections; ++i) {
    scanner::Detection d;
    d.path = "/home/site" + std::to_string(i % 97) + "/public_html/wp-content/uploads/f" +
             std::to_string(i) + ".php";
    d.name = "PHP.Dropper." + std::to_string(i % 50);
    d.sig_id = static_cast<uint32_t>(i);
    d.sha256 = std::string(64, 'c');
    d.size = 4096;
    d.category = i % 3 == 0 ? scanner::DetectionCategory::Suspicious
                            : scanner::DetectionCategory::PhpMalware;
    result.add_detection(std::move(d));
  }
  const fs::path target = dir.path() / "out" / "job.report";
  for (auto _ : state) {
    auto report = resident::ResidentReport::from_scan_result(result, "job", true);
    if (!report.write_atomic(target)) return state.SkipWithError("write failed");
  }
  state.SetItemsProcessed(state.iterations() * kReportDetections);
}
BENCHMARK(Report10k)->Unit(benchmark::kMillisecond);

void YieldToUpload(benchmark::State& state) {
  Site site(std::nullopt);
  if (!site.scanner) return state.SkipWithError("no scanner");
  const auto config = site.config();
  const auto job = site.job();
  resident::NotifyJobContext context{*site.scanner};
  resident::ResidentStats stats{std::chrono::nanoseconds(0)};
  const fs::path upload = config.upload_dir() / "4242.upload_job";
  std::vector<double> waits_ms;
  int round = 0;
  // The daemon's test: the upload directory is listed between files.
  const resident::PreemptionTest preempted = [&] {
    return resident::upload_dir_has_jobs(config.upload_dir());
  };
  for (auto _ : state) {
    std::error_code ec;
    fs::remove(upload, ec);
    std::atomic<int64_t> dropped_ns{0};
    // The upload job arrives at a different point of each scan.
    const auto delay = std::chrono::microseconds(2000 + (round++ % 7) * 1500);
    std::thread dropper([&] {
      std::this_thread::sleep_for(delay);
      dropped_ns = std::chrono::steady_clock::now().time_since_epoch().count();
      std::ofstream(upload) << "{\"files\":[]}";
    });
    auto r = resident::process_notify_job(job, config, context, stats, preempted);
    const int64_t back = std::chrono::steady_clock::now().time_since_epoch().count();
    dropper.join();
    if (!r) return state.SkipWithError(r.error().message().c_str());
    if (r->kind == resident::NotifyJobResult::Kind::Interrupted) {
      waits_ms.push_back(static_cast<double>(std::max<int64_t>(0, back - dropped_ns)) / 1e6);
    }
  }
  if (waits_ms.empty()) return state.SkipWithError("the job never yielded");
  std::sort(waits_ms.begin(), waits_ms.end());
  auto at = [&](double q) {
    return waits_ms[std::min(waits_ms.size() - 1, static_cast<size_t>(q * waits_ms.size()))];
  };
  state.counters["p50_ms"] = at(0.50);
  state.counters["p99_ms"] = at(0.99);
  state.counters["yields"] = static_cast<double>(waits_ms.size());
}
BENCHMARK(YieldToUpload)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
