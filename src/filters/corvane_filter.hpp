#pragma once
// The host product's ignore filter: what its administrators exclude from
// malware scanning (an admin pattern, admin paths), the product's own
// internal exclusion pattern, and the watch rules that win over it.
//
// The product publishes these as processed files below one directory
// (kCorvaneFilterRoot); the root is a parameter so that tests point it at a
// temporary tree. `CorvaneFilter::create` only tests which files exist; each
// of the five parts (admin pattern, admin paths, internal pattern, watched
// globs, base directories) is read on its first use and kept for the life
// of the filter, so changes to the files during a run are not seen. A
// missing, unreadable, undecodable or uncompilable input turns its rule off
// with a log message; the filter never fails a scan.
//
// Thread-safety: `check` may run on any number of threads at once. Each lazy
// part is initialised exactly once (`std::call_once`: the first caller loads
// it, racing callers wait); matching uses the calling thread's own match
// context, so no lock is held while matching.
//
// Bounds: every filter file is read up to kFilterFileMaxBytes; a path lookup
// in the admin paths costs one hash probe per path component, however many
// admin paths there are.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "filters/host_filter.hpp"

namespace tarnwick::pcre2_utils {
class Pcre2Code;
}

namespace tarnwick::filters {

// Where the host product publishes its filter files.
inline constexpr std::string_view kCorvaneFilterRoot =
    "/etc/sysconfig/corvane/malware-filters-admin-conf";
// The files below the root.
inline constexpr std::string_view kAdminPatternFile = "processed/ignored/av-admin.txt";
inline constexpr std::string_view kAdminPathsFile = "processed/ignored/av-admin-paths.txt";
inline constexpr std::string_view kInternalOptimizedFile =
    "processed/ignored/av-internal-optimized.txt";
inline constexpr std::string_view kInternalFile = "processed/ignored/av-internal.txt";
inline constexpr std::string_view kWatchedFile = "admin/watched.txt";
inline constexpr std::string_view kBasedirsFile = "processed/basedirs-list.txt";
// Largest filter file read: far above any real list (100,000 admin paths
// take a few MiB), small enough that a runaway file cannot exhaust memory.
inline constexpr uint64_t kFilterFileMaxBytes = 256ull * 1024 * 1024;

// The admin ignore-path file below `root`.
[[nodiscard]] std::filesystem::path admin_ignore_paths_file(const std::filesystem::path& root);

// One node of the admin path tree: terminal (this path and everything below
// it is ignored) or a branch mapping one path component to the next node.
struct PathTreeNode {
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Map = std::unordered_map<std::string, std::unique_ptr<PathTreeNode>, TextHash,
                                 std::equal_to<>>;
  bool terminal = false;
  Map children;  // empty for a terminal node
};

// The admin path tree. Its destructor is iterative, so a very deep path does
// not recurse.
class PathTree {
 public:
  PathTree() = default;
  PathTree(PathTree&&) = default;
  PathTree& operator=(PathTree&&) = default;
  ~PathTree();

  // Adds `path` (split at "/", empty pieces dropped) to the tree rooted at
  // `root`: a path below an existing terminal adds nothing, and the last
  // piece becomes terminal, replacing any subtree of longer paths.
  static void add_path(PathTreeNode::Map& root, std::string_view path);
  void add_path(std::string_view path) { add_path(root_, path); }

  // Whether a terminal node lies on the path (the path or an ancestor).
  [[nodiscard]] bool covers(std::string_view path) const;
  [[nodiscard]] const PathTreeNode::Map& root() const { return root_; }

 private:
  PathTreeNode::Map root_;
};

// Whether `glob` is a valid watched pattern: every bracket expression closed.
[[nodiscard]] bool is_valid_watch_glob(std::string_view glob);
// Whole-path shell match where "*" and "?" also match "/".
[[nodiscard]] bool watch_glob_matches(std::string_view glob, std::string_view path);

class CorvaneFilter final : public HostFilter {
 public:
  // Tests which filter files exist below `root`; reads none of them.
  [[nodiscard]] static std::shared_ptr<CorvaneFilter> create(
      std::filesystem::path root = std::filesystem::path(kCorvaneFilterRoot));
  ~CorvaneFilter() override;
  CorvaneFilter(const CorvaneFilter&) = delete;
  CorvaneFilter& operator=(const CorvaneFilter&) = delete;

  // Enabled when av-admin.txt, av-internal.txt or av-internal-optimized.txt
  // is a regular file (the admin path list alone does not enable it).
  [[nodiscard]] bool enabled() const { return enabled_; }
  [[nodiscard]] HostVerdict check(std::string_view path_text) const override;

  // A "+" watch line's pattern below every base directory (the pattern alone
  // without base directories).
  [[nodiscard]] std::vector<std::string> resolve_basedirs(std::string_view pattern) const;
  // The internal pattern from `preferred`, else from `fallback`.
  [[nodiscard]] static std::shared_ptr<const pcre2_utils::Pcre2Code>
  load_internal_pattern_from_files(const std::filesystem::path& preferred,
                                   const std::filesystem::path& fallback);

 private:
  explicit CorvaneFilter(std::filesystem::path root, bool enabled);

  using Code = std::shared_ptr<const pcre2_utils::Pcre2Code>;
  template <class T>
  struct Lazy {
    mutable std::once_flag once;
    mutable T value{};
  };

  [[nodiscard]] const Code& admin_pattern() const;
  [[nodiscard]] const PathTree& admin_paths() const;
  [[nodiscard]] const Code& internal_pattern() const;
  [[nodiscard]] const std::vector<std::string>& watched() const;
  [[nodiscard]] const std::vector<std::string>& basedirs() const;

  std::filesystem::path root_;
  bool enabled_ = false;
  Lazy<Code> admin_pattern_;
  Lazy<PathTree> admin_paths_;
  Lazy<Code> internal_pattern_;
  Lazy<std::vector<std::string>> watched_;
  Lazy<std::vector<std::string>> basedirs_;
};

namespace corvane {
// The directories listed in the admin ignore-path file `file` (one standard
// base64 path per line), in file order; lines that do not decode to UTF-8
// text are skipped, an unreadable file gives none.
[[nodiscard]] std::vector<std::string> load_admin_ignore_paths_from(
    const std::filesystem::path& file);
}  // namespace corvane

}  // namespace tarnwick::filters
