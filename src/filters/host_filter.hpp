#pragma once
// The interface of the host product's ignore filter: one verdict per path.
//
// Discovery asks it for every entry and the prescan for every file; the
// product's own filter (corvane_filter.hpp) is one implementation, tests
// plug in others. Implementations are immutable and shared between threads.
#include <cstdint>
#include <string_view>

namespace tarnwick::filters {

// Verdict of the host product's ignore filter for one path.
enum class HostVerdict : uint8_t {
  Scan = 0,
  IgnoredByAdminPattern = 1,
  IgnoredByAdminPath = 2,
  IgnoredByInternalPattern = 3,
  Watched = 4,  // matches the internal pattern, but an admin watch rule wins
};
// The three "ignored" verdicts drop a path; Scan and Watched keep it.
[[nodiscard]] bool host_verdict_ignores(HostVerdict verdict);
// The decision name under which the statistics count a verdict.
[[nodiscard]] std::string_view host_verdict_decision(HostVerdict verdict);

class HostFilter {
 public:
  virtual ~HostFilter() = default;
  // `path_text` is the path as UTF-8 (invalid sequences as U+FFFD).
  [[nodiscard]] virtual HostVerdict check(std::string_view path_text) const = 0;
};

}  // namespace tarnwick::filters
