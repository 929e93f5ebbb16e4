// The host product's ignore filter: `check` throughput over synthetic
// account paths with every rule on, with 100 and with 100,000 admin paths
// (a lookup costs one probe per path component, so the two should be close);
// and smart triage over small binary and text contents.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "filters/corvane_filter.hpp"
#include "filters/smart_filter.hpp"
#include "utils/base64.hpp"

namespace {

using namespace tarnwick;
namespace fs = std::filesystem;

constexpr size_t kPaths = 100000;

const std::vector<std::string>& paths() {
  static const std::vector<std::string> kAll = [] {
    static const char* kExts[] = {"php", "js", "css", "png", "jpg", "html", "txt", "log", "ini", "bak"};
    std::vector<std::string> v;
    v.reserve(kPaths);
    for (size_t i = 0; i < kPaths; ++i) {
      const char* dir = i % 7 == 0 ? "cache" : (i % 11 == 0 ? "keep" : "wp-content/plugins");
      v.push_back(fmt::format("/home/user{}/public_html/{}{}/p{}/f{}.{}", i % 50, dir, i % 13,
                              i % 997, i, kExts[i % 10]));
    }
    return v;
  }();
  return kAll;
}

void put(const fs::path& p, const std::string& content) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << content;
}

// A filter root with every rule and `admin_paths` admin directories, some of
// which the paths above fall into.
fs::path make_root(size_t admin_paths) {
  std::string tmpl = (fs::temp_directory_path() / "tw-filters-bench-XXXXXX").string();
  const fs::path root = ::mkdtemp(tmpl.data());
  put(root / filters::kAdminPatternFile, "\\.bak$");
  put(root / filters::kInternalFile, "\\.(?:log|ini)$|/error_log$");
  put(root / filters::kWatchedFile, "/home/*/public_html/keep*.log\n+/wp-content/*.log\n");
  put(root / filters::kBasedirsFile, "/home/user1\n/home/user2\n");
  std::string lines;
  for (size_t i = 0; i < admin_paths; ++i) {
    // The first 100 are cache directories the paths fall into (the same in
    // both runs); the rest are decoys spread over the same users, so the tree
    // grows wide exactly where lookups go.
    const std::string dir = i < 100 ? fmt::format("/home/user{}/public_html/cache{}", i % 50, (i / 50) % 13)
                                        : fmt::format("/home/user{}/public_html/other{}/sub", i % 50, i);
    lines += utils::base64_encode(dir) + "\n";
  }
  put(root / filters::kAdminPathsFile, lines);
  return root;
}

void BM_CorvaneCheck(benchmark::State& state) {
  const fs::path root = make_root(static_cast<size_t>(state.range(0)));
  auto filter = filters::CorvaneFilter::create(root);
  const auto& all = paths();
  size_t ignored = 0;
  for (const auto& p : all) ignored += filters::host_verdict_ignores(filter->check(p)) ? 1 : 0;
  for (auto _ : state) {
    for (const auto& p : all) benchmark::DoNotOptimize(filter->check(p));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * all.size()));
  state.counters["ignored_share"] = static_cast<double>(ignored) / static_cast<double>(all.size());
  fs::remove_all(root);
}
BENCHMARK(BM_CorvaneCheck)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SmartTriage(benchmark::State& state) {
  std::string bytes(4096, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131) % 251 + 1);
  const std::string binary = bytes;
  const std::string text = "<?php echo 'hello';\n" + std::string(4000, 'a');
  const filters::SmartFilter smart;
  for (auto _ : state) {
    for (const std::string* c : {&binary, &text}) {
      const std::string_view v = *c;
      benchmark::DoNotOptimize(
          smart.should_scan_smart("dat", v.substr(0, filters::kSmartHeaderBytes), v, v.substr(v.size() - 2)));
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * 2));
}
BENCHMARK(BM_SmartTriage);

}  // namespace
