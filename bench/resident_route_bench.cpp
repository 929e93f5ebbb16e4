// Resident routing to the batch instant scan, end to end through the
// router against a fake cloud that answers at once:
//  - BM_RoutedUploadVerdict: the verdict of an upload job of one 4 KiB
//    file (open, read, hash, one batch on the wire, the answer applied);
//    reports the median and the 99th percentile of one job in ms;
//  - BM_RoutedNotifyJobMemory: a notify job of 500 files of 5 MiB each;
//    reports the batches sent and the peak resident memory above the
//    process's resident size before the job (the peak is reset first),
//    in MiB. The fake runs in a child process, so what it records of the
//    2.5 GB it receives does not count.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "resident/cis_route/cis_route.hpp"
#include "support/cloud_frames.hpp"
#include "support/fake_cloud.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace cr = tarnwick::resident::cis_route;
namespace cis = tarnwick::cis;
namespace cloudonly = tarnwick::cloudonly;
namespace ts = tarnwick::test_support;

const ts::FakeHeaders kEcho = {{"X-CIS-Profile", "tarnwick_only"}};

std::string all_white() {
  std::vector<ts::FakeVerdict> v;
  for (uint32_t i = 0; i < cr::kMaxBatchFiles; ++i) v.push_back({i, cloudonly::Verdict::White, ""});
  return ts::poll_resp_frame(cloudonly::JobState::Complete, v);
}

std::unique_ptr<cr::ResidentCisRouter> make_router(
    const std::string& url, const std::filesystem::path& dict,
    std::shared_ptr<cr::ResidentCisStats> stats = std::make_shared<cr::ResidentCisStats>()) {
  cis::BatchConfig c = cis::BatchConfig::create(url);
  c.server_id = "bench-server";
  auto client = cis::BatchCisClient::create(c, ts::write_and_load_dict(dict),
                                            std::make_shared<cloudonly::BreakerState>());
  if (!client) return nullptr;
  return std::make_unique<cr::ResidentCisRouter>(
      std::move(*client), std::move(stats), "bench", cr::kMaxSubmitFileBytes,
      tarnwick::whitelist::ReloadableIgnoreHashList::from_hashes({}), tarnwick::utils::sys::default_env());
}

// PHP-like text: words, numbers and line breaks.
std::string php_text(size_t bytes, uint32_t seed) {
  std::mt19937 rng(seed);
  const char* words[] = {"$user", "$post", "get_option(", "wp_enqueue_script(", "esc_html(",
                         "array(", "return", "function", "isset(", "$_GET['page']", "=>", ";"};
  std::string s = "<?php\n";
  s.reserve(bytes + 64);
  while (s.size() < bytes) {
    s += words[rng() % 12];
    s += (rng() % 7 == 0) ? "\n" : " ";
    if (rng() % 3 == 0) s += std::to_string(rng());
  }
  s.resize(bytes);
  return s;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
  return v[i];
}

void BM_RoutedUploadVerdict(benchmark::State& state) {
  ts::FakeCloud fake;
  fake.play(ts::FakeAction::reply(200, all_white(), kEcho));
  ts::TempDir dir;
  const std::string file = (dir.path() / "upload.php").string();
  std::ofstream(file, std::ios::binary) << php_text(4096, 7);
  auto router = make_router(fake.url(), dir.path() / "dict");
  if (!router) {
    state.SkipWithError("router not built");
    return;
  }
  const cr::JobIo io{cr::plain_opener(), {}};
  const cr::InterruptTest never = [] { return false; };
  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const auto r = router->scan_job_interruptible({file}, cr::JobKind::Upload, never, io);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                     .count());
    if (r.cis_submitted != 1 || r.cis_route_no_verdict != 0) {
      state.SkipWithError("no verdict");
      break;
    }
  }
  state.counters["p50_ms"] = percentile(ms, 0.50);
  state.counters["p99_ms"] = percentile(ms, 0.99);
}
BENCHMARK(BM_RoutedUploadVerdict)->Iterations(300)->Unit(benchmark::kMillisecond);

uint64_t status_kib(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) {
      std::istringstream fields(line.substr(std::strlen(key)));
      uint64_t kib = 0;
      fields >> kib;
      return kib;
    }
  }
  return 0;
}

// A fake cloud in a child process; its port comes back through a pipe and
// it ends when the parent closes the other pipe.
struct ChildFake {
  pid_t pid = -1;
  int keep_alive = -1;
  uint16_t port = 0;

  bool start() {
    int port_pipe[2], life_pipe[2];
    if (pipe(port_pipe) != 0 || pipe(life_pipe) != 0) return false;
    pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
      close(port_pipe[0]);
      close(life_pipe[1]);
      {
        ts::FakeCloud fake;
        fake.play(ts::FakeAction::reply(200, all_white(), kEcho));
        const uint16_t p = fake.port();
        (void)!write(port_pipe[1], &p, sizeof p);
        char c;
        while (read(life_pipe[0], &c, 1) > 0) {
        }
      }
      _exit(0);
    }
    close(port_pipe[1]);
    close(life_pipe[0]);
    keep_alive = life_pipe[1];
    const bool ok = read(port_pipe[0], &port, sizeof port) == sizeof port;
    close(port_pipe[0]);
    return ok;
  }
  ~ChildFake() {
    if (keep_alive >= 0) close(keep_alive);
    if (pid > 0) waitpid(pid, nullptr, 0);
  }
};

void BM_RoutedNotifyJobMemory(benchmark::State& state) {
  constexpr size_t kFiles = 500;
  constexpr size_t kDistinct = 10;
  ChildFake child;
  if (!child.start()) {
    state.SkipWithError("fake not started");
    return;
  }
  ts::TempDir dir;
  // Ten distinct 5 MiB files, each linked fifty times: 500 paths, 2.5 GB to
  // read, 50 MiB on disk.
  std::vector<std::string> files;
  for (size_t d = 0; d < kDistinct; ++d) {
    const auto base = dir.path() / ("base" + std::to_string(d) + ".php");
    std::ofstream(base, std::ios::binary) << php_text(cr::kMaxSubmitFileBytes, 100 + d);
  }
  for (size_t i = 0; i < kFiles; ++i) {
    const auto link = dir.path() / ("f" + std::to_string(i) + ".php");
    std::filesystem::create_hard_link(dir.path() / ("base" + std::to_string(i % kDistinct) + ".php"),
                                      link);
    files.push_back(link.string());
  }
  auto stats = std::make_shared<cr::ResidentCisStats>();
  auto router =
      make_router("http://127.0.0.1:" + std::to_string(child.port), dir.path() / "dict", stats);
  if (!router) {
    state.SkipWithError("router not built");
    return;
  }
  const cr::JobIo io{cr::plain_opener(), {}};
  const cr::InterruptTest never = [] { return false; };
  double peak_above_idle = 0;
  uint64_t batches = 0;
  for (auto _ : state) {
    const uint64_t idle_kib = status_kib("VmRSS:");
    {
      std::ofstream clear("/proc/self/clear_refs");
      clear << "5";  // resets the peak resident size to the current one
    }
    const auto r = router->scan_job_interruptible(files, cr::JobKind::Notify, never, io);
    const uint64_t peak_kib = status_kib("VmHWM:");
    if (r.cis_submitted != kFiles || r.cis_route_no_verdict != 0) {
      state.SkipWithError("job incomplete");
      break;
    }
    peak_above_idle = std::max(peak_above_idle,
                               static_cast<double>(peak_kib > idle_kib ? peak_kib - idle_kib : 0) / 1024.0);
    batches = stats->batches.load();
  }
  state.counters["peak_above_idle_MiB"] = peak_above_idle;
  state.counters["batches"] = static_cast<double>(batches);
}
BENCHMARK(BM_RoutedNotifyJobMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
