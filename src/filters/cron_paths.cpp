#include "filters/cron_paths.hpp"

#include "utils/debug_form.hpp"

namespace tarnwick::filters {
namespace {

constexpr std::string_view kCronSpoolPrefix = "/var/spool/cron";

}  // namespace

bool cron_database_applies(std::string_view path) {
  // The needles are ASCII, and replacing invalid UTF-8 with U+FFFD never
  // creates or removes an ASCII run, so the raw bytes answer the same.
  return path.find("/etc/cron") != std::string_view::npos ||
         path.find(kCronSpoolPrefix) != std::string_view::npos || path.ends_with("/crontab") ||
         path.find("/crontabs/") != std::string_view::npos;
}

bool cron_family_applies(std::string_view path) {
  if (!utils::is_valid_utf8(path) || path.size() < kCronSpoolPrefix.size()) return false;
  for (size_t i = 0; i < kCronSpoolPrefix.size(); ++i) {
    char c = path[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != kCronSpoolPrefix[i]) return false;
  }
  return true;
}

}  // namespace tarnwick::filters
