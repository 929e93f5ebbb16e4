/*
 * Maps host filter verdicts to a keep-or-drop answer and to a statistics name, both without state.
 */
#include "filters/host_filter.hpp"

namespace tarnwick::filters {

bool host_verdict_ignores(HostVerdict verdict) {
  return verdict == HostVerdict::IgnoredByAdminPattern ||
         verdict == HostVerdict::IgnoredByAdminPath ||
         verdict == HostVerdict::IgnoredByInternalPattern;
}

std::string_view host_verdict_decision(HostVerdict verdict) {
  switch (verdict) {
    case HostVerdict::Scan: return "SCAN";
    case HostVerdict::IgnoredByAdminPattern: return "ignored_by_admin_pattern";
    case HostVerdict::IgnoredByAdminPath: return "ignored_by_admin_path";
    case HostVerdict::IgnoredByInternalPattern: return "ignored_by_internal_pattern";
    case HostVerdict::Watched: return "watched_by_admin_pattern___ignored_by_internal_pattern";
  }
  // Reached only for a value outside the enumerators, which is then named like Scan, matching
  // host_verdict_ignores, which keeps such a path.
  return "SCAN";
}

}  // namespace tarnwick::filters
