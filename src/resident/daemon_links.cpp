/*
 * Adapts the systemd integration to the interface the daemon loop calls, and builds the
 * usage-statistics reporter. Each link call goes straight through to the one integration object
 * the adapter owns. The reporter factory turns its string views into owned strings, adds the
 * identity record's json() form and hands a creation error back to its caller.
 */
#include "resident/daemon_links.hpp"

#include <utility>

#include "resident/systemd.hpp"

namespace tarnwick::resident {
namespace {

// The service manager as the process's environment names it.
class SystemdLink final : public ServiceManagerLink {
 public:
  explicit SystemdLink(SystemdIntegration link) : link_(std::move(link)) {}
  void notify_ready() override { link_.notify_ready(); }
  void keepalive() override { link_.keepalive(); }
  std::optional<utils::NamedThread> spawn_watchdog_thread(
      std::shared_ptr<std::atomic<bool>> stop) override {
    return link_.spawn_watchdog_thread(std::move(stop));
  }
  void notify_stopping() override { link_.notify_stopping(); }
  // The outcome is logged by the link; the daemon ends either way.
  void self_wake() override { (void)link_.self_wake(); }

 private:
  SystemdIntegration link_;
};

}  // namespace

std::unique_ptr<ServiceManagerLink> make_service_manager_link() {
  return std::make_unique<SystemdLink>(SystemdIntegration::create());
}

utils::Result<std::unique_ptr<StatsReporter>> make_stats_reporter(
    std::string_view program_version, std::string_view db_version,
    const identity::IdentityRecord& identity, std::chrono::nanoseconds period_start,
    StatsReporterSettings settings) {
  auto made = StatsReporter::create(std::string(program_version), std::string(db_version),
                                    identity.json(), period_start, std::move(settings));
  if (!made) return std::unexpected(made.error());
  // create() yields the reporter by value; it moves to the heap because the daemon takes it as a
  // unique_ptr.
  return std::make_unique<StatsReporter>(std::move(*made));
}

}  // namespace tarnwick::resident
