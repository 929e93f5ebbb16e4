// Discovery over a real tree: the bare directory walk, and set-up plus
// discovery of a whole scan (walk, finder, scan list) with decision
// statistics off and on.
//
// The tree is TARNWICK_WALK_BENCH_DIR when set (bench/walk_bench.sh unpacks
// the Debian wordpress and mediawiki packages for it); otherwise a synthetic
// hosting-like tree of kSyntheticFiles files is made in a temporary
// directory. Figures are warm-cache: the first iteration reads the
// directories into the page cache.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "scanner/file_walk.hpp"
#include "scanner/scan_driver.hpp"
#include "scanner/scanner.hpp"
#include "utils/sys/env.hpp"
#include "utils/log.hpp"

namespace {

using namespace tarnwick;
namespace fs = std::filesystem;

constexpr size_t kSyntheticFiles = 50000;

// The synthetic tree, made once and removed at exit.
struct SyntheticTree {
  fs::path root;
  SyntheticTree() {
    std::string tmpl = (fs::temp_directory_path() / "tw-walk-bench-XXXXXX").string();
    root = ::mkdtemp(tmpl.data());
    static const char* kExts[] = {"php", "js", "css", "png", "html", "txt", "json", "svg"};
    const std::string body = "<?php echo 'benchmark file with some text in it'; ?>\n";
    for (size_t i = 0; i < kSyntheticFiles; ++i) {
      const fs::path dir = root / fmt::format("home/u{}/public_html/wp-content/plugins/p{}/inc{}",
                                              i % 10, i % 97, i % 7);
      fs::create_directories(dir);
      std::ofstream(dir / fmt::format("f{}.{}", i, kExts[i % 8])) << body;
    }
  }
  ~SyntheticTree() { fs::remove_all(root); }
};

const fs::path& tree_root() {
  static const fs::path kRoot = [] {
    if (const char* dir = std::getenv("TARNWICK_WALK_BENCH_DIR"); dir != nullptr && *dir != '\0') {
      return fs::path(dir);
    }
    static SyntheticTree synthetic;
    return synthetic.root;
  }();
  return kRoot;
}

class CountingVisitor final : public scanner::WalkVisitor {
 public:
  uint64_t files = 0;
  bool prunes(std::string_view, bool, size_t) override { return false; }
  void file(std::string_view, const struct stat&) override { ++files; }
};

void BM_WalkTree(benchmark::State& state) {
  const std::string root = tree_root().string();
  uint64_t files = 0;
  for (auto _ : state) {
    CountingVisitor v;
    scanner::walk_tree(root, false, v);
    files = v.files;
    benchmark::DoNotOptimize(files);
  }
  state.counters["files"] = static_cast<double>(files);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * files));
}
BENCHMARK(BM_WalkTree)->Unit(benchmark::kMillisecond);

// The same walk with helper threads listing ahead (argument: walkers; the
// helpers are started once per walk, as a scan does).
void BM_WalkTreeParallel(benchmark::State& state) {
  const std::string root = tree_root().string();
  const auto walkers = static_cast<size_t>(state.range(0));
  uint64_t files = 0;
  for (auto _ : state) {
    CountingVisitor v;
    scanner::TreeWalk walk(utils::sys::default_env(), false, walkers);
    walk.walk(root, v);
    files = v.files;
    benchmark::DoNotOptimize(files);
  }
  state.counters["files"] = static_cast<double>(files);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * files));
}
BENCHMARK(BM_WalkTreeParallel)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(
    benchmark::kMillisecond);

// A scanner whose set-up and discovery walk the tree; statistics are on
// when `stats` (a detached scan with a JSON report collects them).
std::unique_ptr<scanner::Scanner> make_scanner(bool stats, size_t jobs) {
  scanner::config::ScanConfig c{};
  c.env.lazy_engines = "1";
  c.scan_roots = {tree_root()};
  c.target_path = tree_root();
  c.max_size = 1024 * 1024;
  c.cloudscan_size = 650 * 1024;
  c.jobs = jobs;
  if (stats) {
    c.detached = "bench";
    c.json_report = fs::temp_directory_path() / "tw-walk-bench-report.json";
  }
  auto s = scanner::Scanner::create(std::move(c));
  if (!s) std::abort();
  return std::move(*s);
}

void BM_Discovery(benchmark::State& state) {
  const bool stats = state.range(0) != 0;
  const auto jobs = static_cast<size_t>(state.range(1));
  // Discovery logs a few INFO lines per run; keep them off the output.
  utils::log::CaptureForTests quiet([](std::string_view) {});
  auto s = make_scanner(stats, jobs);
  uint64_t found = 0;
  for (auto _ : state) {
    auto d = scanner::pipeline::set_up_and_discover(s->session());
    found = d.files_found;
    benchmark::DoNotOptimize(d.result.total_files);
  }
  state.counters["admitted"] = static_cast<double>(found);
  state.SetLabel(fmt::format("statistics {}, {} jobs", stats ? "on" : "off", jobs));
}
BENCHMARK(BM_Discovery)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 8})
    ->Args({1, 8})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
