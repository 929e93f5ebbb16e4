// The file-list scan against a one-shot scan of the same files, and the
// cost of its interrupt test.
//
// A synthetic site of kFiles small PHP files is scanned three ways, each
// with a scanner built once outside the timed region (a resident process
// keeps its scanner; a one-shot run builds it once before its scan):
//   BM_OneShotScanJobs1          a whole scan of the tree on one thread
//                                (walk, scan list, batches, local scan);
//   BM_FileListScan              the file-list scan of the same paths in
//                                cloud mode 0, with no interrupt test;
//   BM_FileListScanInterruptible the same with an interrupt test that reads
//                                an atomic flag, as the resident loop does.
// BM_InterruptTests times kFiles calls of that test alone: its share of a
// file-list scan is that figure over BM_FileListScan's.
//
//   file_list_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "scanner/file_list_scan.hpp"
#include "scanner/scanner.hpp"
#include "tools/sigdb_writer.hpp"
#include "utils/log.hpp"

namespace {

using namespace tarnwick;
namespace fs = std::filesystem;

constexpr size_t kFiles = 10'000;

// Small PHP files, each a little different, none matching a signature.
std::string php_file(size_t i) {
  return fmt::format(
      "<?php\n/* plugin part {} */\nfunction part_{}($a, $b) {{\n  $s = 'value {}';\n"
      "  if ($a > {}) {{ return strtoupper($s) . $b; }}\n  return str_repeat($s, 2);\n}}\n"
      "add_action('init', 'part_{}');\n",
      i, i, i * 7, i % 13, i);
}

struct Site {
  fs::path dir;
  fs::path root;
  std::vector<std::string> files;

  Site() {
    std::string tmpl = (fs::temp_directory_path() / "tw-filelist-bench-XXXXXX").string();
    dir = ::mkdtemp(tmpl.data());
    root = dir / "site";
    for (size_t i = 0; i < kFiles; ++i) {
      const fs::path sub = root / fmt::format("wp-content/plugins/p{}/inc{}", i % 50, i % 4);
      fs::create_directories(sub);
      const fs::path p = sub / fmt::format("f{}.php", i);
      std::ofstream(p) << php_file(i);
      files.push_back(p.string());
    }
    test_tools::SigDb db;
    db.add(test_tools::SigList::FlexDbShe, R"(eval\(\$_POST\[)", "PHP.Bench.1");
    db.add(test_tools::SigList::FlexDbShe, R"(base64_decode\(\$_REQUEST)", "PHP.Bench.2");
    db.add(test_tools::SigList::FlexDbShe, R"(assert\(\$_GET\[)", "PHP.Bench.3");
    db.version = "bench";
    (void)test_tools::write_sigdb(dir / "main.db", db);
  }
  ~Site() { fs::remove_all(dir); }

  [[nodiscard]] scanner::config::ScanConfig config() const {
    scanner::config::ScanConfig c{};
    c.scan_roots = {root};
    c.target_path = root;
    c.max_size = 1'048'576;
    c.cloudscan_size = 650 * 1024;
    c.avdb = dir / "main.db";
    c.jobs = 1;
    return c;
  }
};

Site& site() {
  static Site s;
  return s;
}

std::unique_ptr<scanner::Scanner> make_scanner() {
  auto made = scanner::Scanner::create(site().config());
  if (!made) return nullptr;
  return std::move(*made);
}

void BM_OneShotScanJobs1(benchmark::State& state) {
  utils::log::CaptureForTests quiet([](std::string_view) {});
  uint64_t scanned = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = make_scanner();
    if (!s) {
      state.SkipWithError("scanner");
      return;
    }
    state.ResumeTiming();
    auto r = s->scan();
    if (!r) {
      state.SkipWithError("scan");
      return;
    }
    scanned = r->scanned_files;
    state.PauseTiming();
    s.reset();
    state.ResumeTiming();
  }
  state.counters["files"] = static_cast<double>(scanned);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kFiles));
}
BENCHMARK(BM_OneShotScanJobs1)->Unit(benchmark::kMillisecond)->UseRealTime();

void file_list(benchmark::State& state, const scanner::InterruptTest& interrupt) {
  utils::log::CaptureForTests quiet([](std::string_view) {});
  auto s = make_scanner();
  if (!s) {
    state.SkipWithError("scanner");
    return;
  }
  uint64_t scanned = 0;
  for (auto _ : state) {
    auto r = s->scan_files_with_interrupt_cloud_mode(site().files, interrupt, 0, std::nullopt);
    if (!r) {
      state.SkipWithError("scan");
      return;
    }
    scanned = r->scanned_files;
  }
  state.counters["files"] = static_cast<double>(scanned);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kFiles));
}

void BM_FileListScan(benchmark::State& state) { file_list(state, {}); }
BENCHMARK(BM_FileListScan)->Unit(benchmark::kMillisecond)->UseRealTime();

std::atomic<bool> g_urgent{false};

void BM_FileListScanInterruptible(benchmark::State& state) {
  file_list(state, [] { return g_urgent.load(std::memory_order_acquire); });
}
BENCHMARK(BM_FileListScanInterruptible)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InterruptTests(benchmark::State& state) {
  const scanner::InterruptTest interrupt = [] {
    return g_urgent.load(std::memory_order_acquire);
  };
  for (auto _ : state) {
    bool any = false;
    for (size_t i = 0; i < kFiles + 1; ++i) any |= interrupt();
    benchmark::DoNotOptimize(any);
  }
}
BENCHMARK(BM_InterruptTests)->Unit(benchmark::kMicrosecond);

}  // namespace
