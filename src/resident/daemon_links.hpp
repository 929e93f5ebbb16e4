#pragma once
// The daemon's two links to the world besides its job directories: the
// service manager (readiness, watchdog, stopping notice, self-wake) and
// the usage-statistics reporter.
//
// The daemon loop talks to both through these interfaces only, so it can
// run under a test's fakes and the links can grow without touching the
// loop. `make_service_manager_link` gives the process's own link; the
// reporter is built by the resident entry, which hands it in (or none).
//
// Both are used from the daemon thread; a watchdog thread started by the
// link reads only the stop flag it was given.
#include <atomic>
#include <chrono>
#include <string_view>
#include <memory>
#include <optional>

#include "identity/identity.hpp"
#include "proc_stats/proc_stats.hpp"
#include "resident/resident_stats.hpp"
#include "resident/stats_reporter.hpp"
#include "utils/thread.hpp"

namespace tarnwick::resident {

class ServiceManagerLink {
 public:
  virtual ~ServiceManagerLink() = default;
  virtual void notify_ready() = 0;
  // One watchdog notice from the daemon loop (when no watchdog thread runs).
  virtual void keepalive() = 0;
  // Starts the thread that keeps the watchdog fed until `stop` is set;
  // none when the service manager asked for no watchdog.
  virtual std::optional<utils::NamedThread> spawn_watchdog_thread(
      std::shared_ptr<std::atomic<bool>> stop) = 0;
  virtual void notify_stopping() = 0;
  // Asks the service manager to start the next instance once this one
  // has gone.
  virtual void self_wake() = 0;
};

// The process's link to its service manager.
[[nodiscard]] std::unique_ptr<ServiceManagerLink> make_service_manager_link();

// The reporter for this host (its identity record), the first period
// starting at `period_start` (monotonic), posting as `settings` say; an
// error when its HTTP client cannot be built or its endpoint is refused.
[[nodiscard]] utils::Result<std::unique_ptr<StatsReporter>> make_stats_reporter(
    std::string_view program_version, std::string_view db_version,
    const identity::IdentityRecord& identity, std::chrono::nanoseconds period_start,
    StatsReporterSettings settings);

}  // namespace tarnwick::resident
