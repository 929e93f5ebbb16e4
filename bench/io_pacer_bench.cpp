// Cost of the I/O pacer on the scan's hot path: `pace` between files while
// no pause is due (one clock read against the sample interval), and one
// read of a disk statistics file the size of a busy server's (500 lines),
// which `pace` does once per sample interval.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scanner/io_pacer/io_pacer.hpp"
#include "support/fake_disk.hpp"

namespace {

using namespace tarnwick;
namespace fs = std::filesystem;
using scanner::io_pacer::IoPacer;

// A pacer armed on one rotating disk of a planted tree, on the real clock,
// with its baseline taken.
void BM_PaceOutsideAPause(benchmark::State& state) {
  test_support::FakeDiskTree tree;
  const fs::path root = tree.dir() / "www";
  fs::create_directories(root);
  tree.add_partition(test_support::FakeDiskTree::key_of(root), "sda", "sda1", "8:0", "1");
  tree.write_stats({{"8:0", 1000}});
  const std::vector<fs::path> roots = {root};
  IoPacer pacer = IoPacer::for_scan(roots, false, 85, tree.sources());
  if (pacer.devices().empty()) {
    state.SkipWithError("the planted disk was not armed");
    return;
  }
  pacer.pace();
  for (auto _ : state) pacer.pace();
  state.SetItemsProcessed(state.iterations());
  state.counters["pauses"] = static_cast<double>(pacer.pause_count());
}
BENCHMARK(BM_PaceOutsideAPause);

// The pacer of a listing scan or of a root on a solid-state disk.
void BM_PaceInert(benchmark::State& state) {
  IoPacer pacer = IoPacer::inert();
  for (auto _ : state) pacer.pace();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaceInert);

// 500 lines shaped as the kernel writes them (17 counters each); the two
// wanted disks are the first and the last line.
void BM_ReadIoTicks500Lines(benchmark::State& state) {
  test_support::FakeDiskTree tree;
  {
    std::ofstream out(tree.stats_path());
    for (int i = 0; i < 500; ++i) {
      out << fmt::format("{:4} {:7} loop{} 29163 0 1854722 6713 0 0 0 0 0 {} 6713 0 0 0 0 0 0\n",
                         7 + i / 256, i % 256, i, 1000 + i);
    }
  }
  const std::vector<std::string> keys = {"7:0", "8:243"};
  for (auto _ : state) {
    auto ticks = scanner::io_pacer::read_io_ticks_ms(tree.stats_path(), keys);
    if (!ticks || !(*ticks)[0] || !(*ticks)[1]) {
      state.SkipWithError("wanted keys not found");
      return;
    }
    benchmark::DoNotOptimize(ticks);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(fs::file_size(tree.stats_path())));
}
BENCHMARK(BM_ReadIoTicks500Lines);

}  // namespace
