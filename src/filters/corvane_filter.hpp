#pragma once
// The host product's ignore filter (admin patterns, admin paths, internal
// patterns from /etc/sysconfig/corvane/malware-filters-admin-conf/).
//
// The filter files are not read yet: `CorvaneFilter::create` gives a
// disabled filter that passes every path, and `load_admin_ignore_paths_from`
// gives no directories. It implements the `HostFilter` interface
// (host_filter.hpp). Immutable after creation; safe to share between threads.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "filters/host_filter.hpp"

namespace tarnwick::filters {

inline constexpr std::string_view kAdminIgnorePathsFile =
    "/etc/sysconfig/corvane/malware-filters-admin-conf/processed/ignored/av-admin-paths.txt";

class CorvaneFilter final : public HostFilter {
 public:
  static CorvaneFilter create() { return CorvaneFilter(); }
  // Enabled when at least one filter file exists; none is read yet.
  [[nodiscard]] bool enabled() const { return false; }
  [[nodiscard]] HostVerdict check(std::string_view /*path_text*/) const override {
    return HostVerdict::Scan;
  }
};

// The admin ignore directories listed in `path` (base64 lines); none yet.
inline std::vector<std::string> load_admin_ignore_paths_from(const std::filesystem::path& /*path*/) {
  return {};
}

}  // namespace tarnwick::filters
