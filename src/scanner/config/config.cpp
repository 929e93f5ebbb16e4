/*
 * Turns a scan target into the list of roots to walk, and derives a size limit and a modified copy
 * from a finished configuration. A target without glob characters is only checked for existence. A
 * glob is stripped of its ending, expanded twice into one shared list, then resolved to real paths
 * and reduced until no root lies inside another. Only a pattern that does not compile is returned
 * as an error; directories that cannot be resolved are logged and left out.
 */
#include "scanner/config/config.hpp"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "scanner/config/glob_expand.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/sys/fs.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner::config {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner::config";

std::string quoted(const std::filesystem::path& p) { return utils::debug_quote(p.native()); }

// True only for a strict descendant, compared by whole components: "/a/b" is within "/a", but
// neither "/a" nor "/ab" is.
bool is_within(const std::filesystem::path& child, const std::filesystem::path& parent) {
  auto c = child.begin();
  for (auto p = parent.begin(); p != parent.end(); ++p, ++c) {
    if (p->empty()) continue;  // a trailing separator of the parent
    if (c == child.end() || *c != *p) return false;
  }
  return c != child.end();
}

void sort_unique(std::vector<std::filesystem::path>& paths) {
  std::ranges::sort(paths);
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
}

std::vector<std::filesystem::path> canonical_roots(const std::vector<std::filesystem::path>& dirs) {
  std::vector<std::filesystem::path> out;
  for (const auto& dir : dirs) {
    auto real = utils::sys::canonical_path(utils::sys::default_env(), dir.string());
    if (!real) {
      TW_WARN("Cannot resolve path {}: {}", quoted(dir), utils::os_error_text(errno));
      continue;
    }
    out.emplace_back(std::move(*real));
  }
  // Different inputs can resolve to one real path, and is_within is false for equal paths, so
  // duplicates must go here.
  sort_unique(out);
  // Sorted component by component, every directory follows its ancestors
  // directly, so comparing with the last kept root is enough.
  std::vector<std::filesystem::path> roots;
  for (auto& dir : out) {
    if (!roots.empty() && is_within(dir, roots.back())) continue;
    roots.push_back(std::move(dir));
  }
  return roots;
}

utils::Status expand_into(const std::string& pattern_text,
                          std::vector<std::filesystem::path>& dirs) {
  auto pattern = glob::compile(pattern_text);
  if (!pattern) {
    return utils::fail(
        std::move(pattern).error().context(fmt::format("Invalid glob pattern: {}",
                                                       utils::debug_quote(pattern_text))));
  }
  auto found = glob::expand_directories(*pattern, [](const auto& path, const std::string& err) {
    TW_WARN("Glob entry error for {}: {}", quoted(path), err);
  });
  dirs.insert(dirs.end(), std::make_move_iterator(found.begin()),
              std::make_move_iterator(found.end()));
  return {};
}

// The glob pattern without trailing "/*" and "/" endings.
std::string strip_glob_end(std::string text) {
  while (true) {
    if (text.ends_with("/*")) {
      text.resize(text.size() - 2);
    } else if (text.ends_with('/')) {
      text.pop_back();
    } else {
      return text;
    }
  }
}

}  // namespace

utils::Result<std::vector<std::filesystem::path>> resolve_scan_paths(
    const std::filesystem::path& target) {
  const std::string text = utils::utf8_lossy(target.native());
  if (text.find_first_of("*?[") == std::string::npos) {
    if (utils::sys::path_exists(utils::sys::default_env(), target.string())) {
      // Returned as given, not canonical and not in its lossy text form, so bytes that are not
      // UTF-8 survive.
      return std::vector<std::filesystem::path>{target};
    }
    return std::vector<std::filesystem::path>{};
  }
  const std::string stripped = strip_glob_end(text);
  std::vector<std::filesystem::path> dirs;
  TW_TRY(expand_into(stripped, dirs));
  // Children of a root already kept are dropped again as nested; one whose real path lies
  // elsewhere stays as its own root.
  TW_TRY(expand_into(stripped + "/*", dirs));
  sort_unique(dirs);
  return canonical_roots(dirs);
}

uint64_t ScanConfig::walk_size_limit() const {
  // With limits of 1 and 10 MiB, a token gives 10 and no token gives 1.
  return cloud_token.has_value() && cloudscan_size > max_size ? cloudscan_size : max_size;
}

ScanConfig ScanConfig::with_shm_progress(ScanConfig config, ShmProgressHandle block) {
  config.shm_progress = std::move(block);
  return config;
}

}  // namespace tarnwick::scanner::config
