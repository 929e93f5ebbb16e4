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
//  - BM_DaemonRoutedUploadVerdict: the same upload through the built
//    daemon: from the job file's arrival to the verdict signal, the
//    daemon's poll pass included; median and 99th percentile in ms;
//  - BM_DaemonRoutedNotifyJob: the daemon given a notify job of 500 files
//    of 5 MiB; while its first batch waits for an answer an upload job
//    arrives, preempts the notify job between batches and is answered
//    first; the notify job is then scanned whole. Reports the daemon's
//    peak resident memory above its idle size (MiB), the batches the fake
//    received and the largest batch in files and MiB, the reports written
//    and the daemon's exit status.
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
#include <mutex>
#include <sstream>
#include <thread>

#include "resident/cis_route/cis_route.hpp"
#include "resident/daemon_process.hpp"
#include "resident/job_files.hpp"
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

// A "VmHWM:"-like figure of a /proc status file, in KiB (0 when absent).
uint64_t status_kib_in(const std::string& file, const char* key) {
  std::ifstream in(file);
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
uint64_t status_kib(const char* key) { return status_kib_in("/proc/self/status", key); }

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

// ------------------------------------------------------------ the daemon

using tarnwick::resident::testing::DaemonProcess;

// Blocks the verdict signals in the calling thread (and the threads it
// starts later), so the benchmark takes them with sigtimedwait.
void block_verdict_signals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGUSR1);
  sigaddset(&set, SIGUSR2);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

// The verdict signal sent to this process, 0 after `seconds`.
int take_verdict(int seconds) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGUSR1);
  sigaddset(&set, SIGUSR2);
  const timespec limit{seconds, 0};
  const int sig = sigtimedwait(&set, nullptr, &limit);
  return sig > 0 ? sig : 0;
}

bool wait_gone(const std::filesystem::path& p, std::chrono::seconds guard) {
  const auto give_up = std::chrono::steady_clock::now() + guard;
  while (std::filesystem::exists(p)) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Writes a job file in place at once.
void drop_job(const std::filesystem::path& job, const std::string& body) {
  const auto tmp = job.parent_path() / (".writing-" + job.filename().string());
  std::ofstream(tmp, std::ios::binary) << body;
  std::filesystem::rename(tmp, job);
}

std::unique_ptr<DaemonProcess> start_routed_daemon(const std::filesystem::path& dir,
                                                   const std::string& url) {
  ts::write_and_load_dict(dir / "dict");
  auto d = std::make_unique<DaemonProcess>(
      dir,
      std::vector<std::string>{"--resident-stay-alive", "0", "--cloud-assist", "ID",
                               "--cloud-instant-scan", url, "--resident-sensor-socket",
                               (dir / "no-sensor.sock").string()},
      std::vector<std::string>{"TARNWICK_RESIDENT_CIS=both",
                               "CLOUD_ONLY_DICT_PATH=" + (dir / "dict").string(),
                               "HASH_VERDICTS_API_URL=http://127.0.0.1:9/api/hashes/report",
                               "CLOUD_ONLY_SCAN_URL=http://127.0.0.1:9"},
      "info");
  if (!d->wait_for("Starting resident mode event loop")) return nullptr;
  return d;
}

void BM_DaemonRoutedUploadVerdict(benchmark::State& state) {
  block_verdict_signals();
  ts::FakeCloud fake;
  fake.play(ts::FakeAction::reply(
      200, ts::poll_resp_frame(cloudonly::JobState::Complete, {{0, cloudonly::Verdict::White, ""}}),
      kEcho));
  ts::TempDir dir;
  const std::string file = (dir.path() / "upload.php").string();
  std::ofstream(file, std::ios::binary) << php_text(4096, 7);
  auto daemon = start_routed_daemon(dir.path(), fake.url());
  if (!daemon) {
    state.SkipWithError("daemon did not start");
    return;
  }
  const auto job = dir.path() / "res/in/upload-jobs" / (std::to_string(getpid()) + ".upload_job");
  const std::string body = tarnwick::resident::testing::job_body({file});
  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    drop_job(job, body);
    const int sig = take_verdict(10);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                     .count());
    if (sig != SIGUSR2 || !wait_gone(job, std::chrono::seconds(10))) {
      state.SkipWithError("no verdict");
      break;
    }
  }
  state.counters["p50_ms"] = percentile(ms, 0.50);
  state.counters["p99_ms"] = percentile(ms, 0.99);
  state.counters["requests"] = static_cast<double>(fake.request_count());
  state.counters["exit_status"] = daemon->stop(SIGTERM);
}
BENCHMARK(BM_DaemonRoutedUploadVerdict)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

uint64_t status_kib_of(pid_t pid, const char* key) {
  return status_kib_in("/proc/" + std::to_string(pid) + "/status", key);
}

void BM_DaemonRoutedNotifyJob(benchmark::State& state) {
  constexpr size_t kFiles = 500;
  constexpr size_t kDistinct = 10;
  constexpr size_t kPerBatch = cr::kMaxBatchBytes / cr::kMaxSubmitFileBytes;  // 6
  block_verdict_signals();
  ts::TempDir dir;
  const std::string dict_bytes = ts::dictionary_bytes();
  // The fake keeps no bodies: each is decoded as it arrives and only its
  // size and file count are kept.
  ts::FakeCloud fake(ts::FakeCloudOptions{.keep_bodies = false});
  std::mutex mu;
  uint64_t batches = 0, undecoded = 0, most_files = 0, most_bytes = 0;
  fake.on_request([&](const ts::RecordedRequest& r) {
    const auto d = ts::decode_submission(r.body, dict_bytes);
    std::lock_guard lock(mu);
    ++batches;
    if (!d) {
      ++undecoded;
      return;
    }
    uint64_t bytes = 0;
    for (const auto& f : d->req.files) bytes += f.content.size();
    most_files = std::max<uint64_t>(most_files, d->req.files.size());
    most_bytes = std::max(most_bytes, bytes);
  });
  std::vector<ts::FakeVerdict> answer{{0, cloudonly::Verdict::Black, "SMW-BENCH-BLACK"}};
  for (uint32_t i = 1; i < kPerBatch; ++i) answer.push_back({i, cloudonly::Verdict::White, ""});
  fake.play(ts::FakeAction::reply(200, ts::poll_resp_frame(cloudonly::JobState::Complete, answer),
                                  kEcho));

  // Ten distinct 5 MiB files, each linked fifty times: 500 paths, 2.5 GB
  // to read, 50 MiB on disk.
  std::vector<std::string> files;
  const auto tree = dir.path() / "tree";
  std::filesystem::create_directories(tree);
  for (size_t d = 0; d < kDistinct; ++d) {
    std::ofstream(tree / ("base" + std::to_string(d) + ".php"), std::ios::binary)
        << php_text(cr::kMaxSubmitFileBytes, 100 + d);
  }
  for (size_t i = 0; i < kFiles; ++i) {
    const auto link = tree / ("f" + std::to_string(i) + ".php");
    std::filesystem::create_hard_link(tree / ("base" + std::to_string(i % kDistinct) + ".php"), link);
    files.push_back(link.string());
  }
  const std::string upload_file = (dir.path() / "upload.php").string();
  std::ofstream(upload_file) << php_text(4096, 3);

  auto daemon = start_routed_daemon(dir.path(), fake.url());
  if (!daemon) {
    state.SkipWithError("daemon did not start");
    return;
  }
  const auto res = dir.path() / "res";
  const auto notify_job = res / "in/notify-jobs/0b7c6d1e-0000-4000-8000-000000000001.notify_job";
  const auto upload_job = res / "in/upload-jobs" / (std::to_string(getpid()) + ".upload_job");
  double peak_above_idle = 0, seconds = 0;
  int upload_signal = 0;
  bool preempted_between_batches = false;
  for (auto _ : state) {
    const pid_t pid = daemon->pid();
    const uint64_t idle_kib = status_kib_of(pid, "VmRSS:");
    std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5";  // resets VmHWM
    const auto t0 = std::chrono::steady_clock::now();
    fake.hold_answers(true);
    drop_job(notify_job, tarnwick::resident::testing::job_body(files));
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (fake.answers_held() == 0 && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    drop_job(upload_job, tarnwick::resident::testing::job_body({upload_file}));
    fake.hold_answers(false);
    upload_signal = take_verdict(120);
    {
      std::lock_guard lock(mu);
      // The upload's batch came right after the notify job's first one.
      preempted_between_batches = batches == 2;
    }
    if (!wait_gone(notify_job, std::chrono::seconds(600))) {
      state.SkipWithError("notify job not finished");
      break;
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const uint64_t peak_kib = status_kib_of(pid, "VmHWM:");
    peak_above_idle = static_cast<double>(peak_kib > idle_kib ? peak_kib - idle_kib : 0) / 1024.0;
  }
  size_t reports = 0;
  for (const auto& e : std::filesystem::directory_iterator(res / "out")) {
    reports += e.path().extension() == ".report";
  }
  state.counters["peak_above_idle_MiB"] = peak_above_idle;
  state.counters["job_seconds"] = seconds;
  state.counters["batches_at_fake"] = static_cast<double>(batches);
  state.counters["undecoded_batches"] = static_cast<double>(undecoded);
  state.counters["largest_batch_files"] = static_cast<double>(most_files);
  state.counters["largest_batch_MiB"] = static_cast<double>(most_bytes) / 1048576.0;
  state.counters["upload_was_malware"] = upload_signal == SIGUSR1;
  state.counters["upload_preempted_between_batches"] = preempted_between_batches;
  state.counters["reports"] = static_cast<double>(reports);
  state.counters["exit_status"] = daemon->stop(SIGTERM);
}
BENCHMARK(BM_DaemonRoutedNotifyJob)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
