// The resident daemon's service-manager link under load.
//
// WatchdogGapUnderScanLoad: the watchdog thread runs at WATCHDOG_USEC=200000
// (a notice due every 100 ms) while every CPU is kept busy for 10 s, as a
// scan pool does; a datagram socket bound in a temporary directory stands in
// for the service manager and time-stamps each "WATCHDOG=1" as it arrives.
// Reported: the largest gap between two notices (target: under 150 ms; the
// service manager gives up at 200 ms) and the number of notices.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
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

}  // namespace
