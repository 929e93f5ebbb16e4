#pragma once
// Smart-mode triage: which files are worth a full scan, which only the
// extended-suspicious check, and which none.
//
// The triage rules are not built yet: `should_scan_smart` admits every file
// for a full scan, so smart mode changes nothing until they are. The shape
// (decision plus reason) is the one the prescan relies on. Stateless and
// safe to call from any thread.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace tarnwick::filters {

enum class SmartDecision : uint8_t { Scan = 0, EsusOnly = 1, Skip = 2 };

enum class SmartFilterReason : uint8_t {
  Interesting = 0,
  NotInteresting = 1,
  NotCritical = 2,
};

class SmartFilter {
 public:
  SmartFilter() = default;
  // `header` is the first min(length, 17) bytes of `content`, `tail` its last
  // two bytes (none for a one-byte content).
  [[nodiscard]] std::pair<SmartDecision, SmartFilterReason> should_scan_smart(
      std::string_view /*extension*/, std::string_view /*header*/, std::string_view /*content*/,
      std::optional<std::string_view> /*tail*/) const {
    return {SmartDecision::Scan, SmartFilterReason::Interesting};
  }
};

}  // namespace tarnwick::filters
