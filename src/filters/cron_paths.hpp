#pragma once
// The two cron-path rules, side by side because they differ on purpose.
//
// The multi-pattern pass tries its cron database on any path that looks
// like a cron table (system cron directories, the spool, files named
// crontab, crontabs directories): a cheap, wide net. The cron signature
// family runs its regular expressions only on user tables under the cron
// spool, a path prefix compared with ASCII case ignored and never matched
// on a path that is not UTF-8: a narrow one, because those signatures are
// written for the spool's format. Stateless and thread-safe.
#include <string_view>

namespace tarnwick::filters {

// Whether the multi-pattern cron database is tried on a file at `path`.
[[nodiscard]] bool cron_database_applies(std::string_view path);
// Whether the cron signature family is matched on a file at `path`.
[[nodiscard]] bool cron_family_applies(std::string_view path);

}  // namespace tarnwick::filters
