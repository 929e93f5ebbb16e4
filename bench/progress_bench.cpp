// Progress reporting on the per-file path: the console/file tracker shared
// by eight scan threads (with a progress file, no terminal), the
// shared-memory block updated under its mutex, and a trace call when the
// trace is off. Items per second are files counted.
#include <benchmark/benchmark.h>
#include <sys/shm.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

#include "progress/progress.hpp"
#include "scanner/config/config.hpp"
#include "scanner/shm_update.hpp"
#include "shm_progress/shm_progress.hpp"
#include "state_tracker/state_tracker.hpp"

namespace {

using namespace tarnwick;
namespace fs = std::filesystem;

progress::Progress& shared_tracker() {
  static progress::Progress* p = [] {
    auto* tracker = new progress::Progress(1'000'000'000, true);
    tracker->set_progress_file(fs::temp_directory_path() /
                               ("tw-progress-bench-" + std::to_string(getpid()) + ".json"));
    tracker->reset_timer();
    return tracker;
  }();
  return *p;
}

void BM_ProgressUpdateScan(benchmark::State& state) {
  progress::Progress& p = shared_tracker();
  const std::string path = "/home/user/public_html/wp-content/plugins/plugin/includes/file.php";
  for (auto _ : state) p.update_scan(path);
  state.SetItemsProcessed(state.iterations());
  if (state.thread_index() == 0) {
    std::error_code ec;
    fs::remove(*p.progress_file(), ec);
  }
}
BENCHMARK(BM_ProgressUpdateScan)->Threads(8)->UseRealTime();

void BM_ShmBlockUpdate(benchmark::State& state) {
  const int32_t key = 0x5457'8000 + (getpid() & 0x7fff);
  auto block = shm_progress::ShmProgress::create(key, true);
  if (!block) {
    state.SkipWithError(block.error().message().c_str());
    return;
  }
  auto guarded = std::make_shared<scanner::config::GuardedShmProgress>();
  guarded->block = *block;
  const std::string path = "/home/user/public_html/wp-content/plugins/plugin/includes/file.php";
  uint64_t done = 0;
  for (auto _ : state) scanner::update_shm_progress(guarded, path, ++done, 1'000'000);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShmBlockUpdate);

void BM_TraceCallWhenOff(benchmark::State& state) {
  ::unsetenv("TARNWICK_STATE_TRACE");
  for (auto _ : state) state_tracker::record_substate("pcre_matching", 0.001);
}
BENCHMARK(BM_TraceCallWhenOff);

}  // namespace
