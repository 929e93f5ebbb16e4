#include "resident/daemon_links.hpp"

namespace tarnwick::resident {
namespace {

// A process without a service-manager link: nothing to tell, no watchdog.
class NoServiceManager final : public ServiceManagerLink {
 public:
  void notify_ready() override {}
  void keepalive() override {}
  std::optional<utils::NamedThread> spawn_watchdog_thread(std::shared_ptr<std::atomic<bool>>) override {
    return std::nullopt;
  }
  void notify_stopping() override {}
  void self_wake() override {}
};

}  // namespace

std::unique_ptr<ServiceManagerLink> make_service_manager_link() {
  return std::make_unique<NoServiceManager>();
}

utils::Result<std::unique_ptr<StatsReporter>> make_stats_reporter(std::string_view, std::string_view,
                                                                  const identity::IdentityRecord&,
                                                                  std::chrono::nanoseconds) {
  return std::unique_ptr<StatsReporter>();
}

}  // namespace tarnwick::resident
