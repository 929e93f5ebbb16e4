// Discovery throughput: Finder::record over a million synthetic paths with
// decision statistics off and on, and the scan list's memory under a small
// budget while two million paths spill.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scanner/finder/finder.hpp"
#include "scanner/scan_list/scan_list.hpp"

namespace {

using namespace tarnwick;

// Times two pieces of path discovery on synthetic input. One benchmark feeds a prebuilt, shared
// list of paths through a fresh Finder in each iteration, with the stats argument choosing whether
// decision statistics are attached. The other pushes freshly formatted paths into a ScanList,
// samples resident memory around the pushes, then drains the list in batches.
constexpr size_t kPaths = 1000000;

// Built once on first call. For example, i = 1009 gives user9, p12 and f1009.PHP, so a tenth of
// the paths carry the upper-case extension.
const std::vector<std::string>& paths() {
  static const std::vector<std::string> kAll = [] {
    static const char* kExts[] = {"php", "js", "css", "png", "jpg", "html", "txt", "log", "json", "PHP"};
    std::vector<std::string> v;
    v.reserve(kPaths);
    for (size_t i = 0; i < kPaths; ++i) {
      v.push_back(fmt::format("/home/user{}/public_html/wp-content/plugins/p{}/f{}.{}", i % 50,
                              i % 997, i, kExts[i % 10]));
    }
    return v;
  }();
  return kAll;
}

void BM_FinderRecord(benchmark::State& state) {
  const bool with_stats = state.range(0) != 0;
  // Fetched before the timed loop, so building the strings is not measured.
  const auto& all = paths();
  for (auto _ : state) {
    scanner::finder::Finder finder{filters::FileFilter(false)};
    if (with_stats) {
      finder = std::move(finder).with_decision_stats(
          std::make_shared<scanner::decision_stats::LockedDecisionStats>(), nullptr);
    }
    size_t admitted = 0;
    for (size_t i = 0; i < all.size(); ++i) {
      // 7919 shares no factor with 2000000, so the second argument never repeats within a pass; i
      // = 253 gives 2003507 % 2000000 = 3507.
      admitted += finder.record(all[i], (i * 7919) % 2000000, 1000, false, true) ? 1 : 0;
    }
    benchmark::DoNotOptimize(admitted);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * all.size()));
}
BENCHMARK(BM_FinderRecord)->Arg(0)->Arg(1)->ArgName("stats")->Unit(benchmark::kMillisecond);

uint64_t rss_bytes() {
  std::ifstream statm("/proc/self/statm");
  uint64_t size = 0, resident = 0;
  // Both fields count pages; size is read only to reach resident.
  statm >> size >> resident;
  return resident * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

void BM_ScanListSpillRss(benchmark::State& state) {
  namespace fs = std::filesystem;
  const std::string dir = fs::temp_directory_path().string();
  constexpr uint64_t kBudget = 1048576;
  constexpr uint64_t kSpillPaths = 2000000;
  for (auto _ : state) {
    const uint64_t before = rss_bytes();
    scanner::scan_list::ScanList list(kBudget, {dir});
    // Each path is 59 or 60 bytes, about 120 MB in all against a 1 MiB budget.
    for (uint64_t i = 0; i < kSpillPaths; ++i) {
      list.push(fmt::format("/home/user{}/public_html/wp-content/uploads/file-{:07}.php", i % 100, i));
    }
    // Sampled before the drain, so reading batches back does not count as growth.
    state.counters["rss_growth_MiB"] =
        static_cast<double>(rss_bytes() - before) / 1048576.0;
    // Must be read before into_batches consumes the list.
    state.counters["spilled"] = static_cast<double>(list.spilled());
    auto batches = std::move(list).into_batches(5000);
    uint64_t back = 0;
    while (batches) {
      auto b = batches->next();
      if (!b) break;
      back += b->size();
    }
    benchmark::DoNotOptimize(back);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kSpillPaths));
}
BENCHMARK(BM_ScanListSpillRss)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
