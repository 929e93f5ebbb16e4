// The resident daemon's service-manager link under load.
//
// WatchdogGapUnderScanLoad: the watchdog thread runs at WATCHDOG_USEC=200000
// (a notice due every 100 ms) while every CPU is kept busy for 10 s, as a
// scan pool does; a datagram socket bound in a temporary directory stands in
// for the service manager and time-stamps each "WATCHDOG=1" as it arrives.
// Reported: the largest gap between two notices (target: under 150 ms; the
// service manager gives up at 200 ms) and the number of notices.
//
// ExecToReady: the real program started as the service starts it (a notify
// socket, the built-in signature set, an empty job directory), timed from
// fork to the "READY=1" notice (target: under 500 ms).
//
// IdleWakeups: the same daemon, ready and idle, with the watchdog interval
// of the example unit (WatchdogSec=60); the context switches of all its
// threads over 3 s, per second (target: at most 20).
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "resident/systemd.hpp"

namespace {

using Clock = std::chrono::steady_clock;
namespace sys = tarnwick::utils::sys;
using tarnwick::resident::SystemdEnvironment;
using tarnwick::resident::SystemdIntegration;

void BM_WatchdogGapUnderScanLoad(benchmark::State& state) {
  char dir_template[] = "/tmp/tarnwick-systemd-bench-XXXXXX";
  const char* dir = ::mkdtemp(dir_template);
  if (dir == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const std::string path = std::string(dir) + "/notify.sock";
  const int peer = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sys::UnixAddress addr;
  sys::make_unix_address(path, false, addr);
  ::bind(peer, reinterpret_cast<sockaddr*>(&addr.addr), addr.len);
  timeval tv{1, 0};
  ::setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);

  double worst_ms = 0;
  size_t notices = 0;
  for (auto _ : state) {
    SystemdEnvironment vars;
    vars.notify_socket = path;
    vars.watchdog_usec = "200000";
    auto link = SystemdIntegration::create_from(vars, sys::default_env());
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto watchdog = link.spawn_watchdog_thread(stop);
    if (!watchdog) {
      state.SkipWithError("no watchdog thread");
      break;
    }
    std::atomic<bool> scanning{true};
    std::vector<std::thread> load;
    const unsigned cpus = std::max(1U, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cpus; ++i) {
      load.emplace_back([&] {
        volatile uint64_t x = 0;
        while (scanning.load(std::memory_order_relaxed)) x = x * 6364136223846793005ULL + 1;
      });
    }
    const auto end = Clock::now() + std::chrono::seconds(10);
    std::optional<Clock::time_point> last;
    char buf[64];
    while (Clock::now() < end) {
      if (::recv(peer, buf, sizeof buf, 0) <= 0) continue;
      const auto now = Clock::now();
      if (last) {
        worst_ms = std::max(
            worst_ms, std::chrono::duration<double, std::milli>(now - *last).count());
      }
      last = now;
      ++notices;
    }
    scanning = false;
    for (auto& t : load) t.join();
    stop->store(true);
    watchdog->join();
  }
  state.counters["max_gap_ms"] = worst_ms;
  state.counters["notices"] = static_cast<double>(notices);
  ::close(peer);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WatchdogGapUnderScanLoad)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

extern "C" char** environ;

// A resident daemon of the built program with a notify socket of its own.
struct DaemonRun {
  std::string dir;
  int notify = -1;
  pid_t pid = -1;

  explicit DaemonRun(const std::string& watchdog_usec) {
    char tmpl[] = "/tmp/tarnwick-systemd-bench-XXXXXX";
    dir = ::mkdtemp(tmpl);
    const std::string path = dir + "/notify.sock";
    notify = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sys::UnixAddress addr;
    sys::make_unix_address(path, false, addr);
    ::bind(notify, reinterpret_cast<sockaddr*>(&addr.addr), addr.len);
    timeval tv{30, 0};
    ::setsockopt(notify, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    env.push_back("NOTIFY_SOCKET=" + path);
    env.push_back("WATCHDOG_USEC=" + watchdog_usec);
    env.push_back("HASH_VERDICTS_SEEN_PATH=" + dir + "/seen.bin");
    // Nothing leaves the machine, whatever its host product holds.
    env.push_back("RESIDENT_STATS_API_URL=http://127.0.0.1:9/");
    env.push_back("TARNWICK_FLAGS_PATH=/nonexistent/feature_flags.json");
    std::vector<std::string> args = {TARNWICK_BINARY, "--resident", "--resident-dir",
                                     dir + "/resident", "--resident-stay-alive", "0",
                                     "--resident-sensor-socket", dir + "/no-sensor.sock"};
    pid = ::fork();
    if (pid == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 2);
      std::vector<char*> a, e;
      for (auto& x : args) a.push_back(x.data());
      a.push_back(nullptr);
      for (auto& x : env) e.push_back(x.data());
      e.push_back(nullptr);
      ::execve(a[0], a.data(), e.data());
      ::_exit(127);
    }
  }
  // Waits for the ready notice; false when it never came.
  bool wait_ready() {
    char buf[256];
    for (ssize_t n; (n = ::recv(notify, buf, sizeof buf, 0)) > 0;) {
      if (std::string(buf, static_cast<size_t>(n)).find("READY=1") != std::string::npos) return true;
    }
    return false;
  }
  ~DaemonRun() {
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(notify);
    std::filesystem::remove_all(dir);
  }
};

void BM_ExecToReady(benchmark::State& state) {
  double worst_ms = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    DaemonRun d("60000000");
    if (!d.wait_ready()) {
      state.SkipWithError("no ready notice");
      break;
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    state.SetIterationTime(ms / 1000.0);
    worst_ms = std::max(worst_ms, ms);
  }
  state.counters["worst_ms"] = worst_ms;
}
BENCHMARK(BM_ExecToReady)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();

// Voluntary and involuntary context switches of every thread of `pid`.
uint64_t context_switches(pid_t pid) {
  uint64_t total = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* d = ::opendir(tasks.c_str());
  if (d == nullptr) return 0;
  while (const dirent* e = ::readdir(d)) {
    if (e->d_name[0] == '.') continue;
    std::ifstream in(tasks + "/" + e->d_name + "/status");
    for (std::string line; std::getline(in, line);) {
      if (line.find("ctxt_switches:") == std::string::npos) continue;
      total += std::stoull(line.substr(line.find(':') + 1));
    }
  }
  ::closedir(d);
  return total;
}

void BM_IdleWakeups(benchmark::State& state) {
  double per_second = 0;
  for (auto _ : state) {
    DaemonRun d("60000000");
    if (!d.wait_ready()) {
      state.SkipWithError("no ready notice");
      break;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));  // start-up work settles
    const uint64_t before = context_switches(d.pid);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    per_second = static_cast<double>(context_switches(d.pid) - before) / 3.0;
  }
  state.counters["wakeups_per_s"] = per_second;
}
BENCHMARK(BM_IdleWakeups)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
