#pragma once
// Per-path rules of file selection.
//
// Beside the file filter below, the module holds the host product's ignore
// filter (corvane_filter.hpp, behind the `HostFilter` seam of host_filter.hpp)
// and smart triage with the die guard (smart_filter.hpp).
//
// `FileFilter` decides, from a path alone, which directories the walk prunes,
// which extensions are scanned or skipped, which globs exclude or restrict
// paths, and the size range. The finder asks it for every discovered file and
// the walk for every directory entry; the scanner core asks `is_php_ext` while
// classifying content and the matching engines ask `is_cron_file`.
//
// Ownership and thread-safety: the filter is configured once when the scanner
// is built (the `with_*` calls consume and return it) and is read-only after
// that; copies share the compiled glob sets, and every query may run on any
// thread at once.
//
// Bounds: globs are bounded as in glob_set.hpp; every query is linear in the
// length of the path.
//
// The host product's storage directory is excluded by default. Its root is a
// parameter (default kStorageRoot) so that tests can point it at a temporary
// directory; two directories below it stay scannable (kSparedStorageDirs).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "filters/glob_set.hpp"

namespace tarnwick::filters {

// Verdict of the size rule and the path rules, in the order they are tried.
enum class FilterReason : uint8_t {
  TooSmall = 0,             // size 0 or below the minimum
  TooBig = 1,               // above the maximum
  ExtensionNotScanned = 2,  // a scan-extension list is set and lacks the extension
  Excluded = 3,             // host product storage
  IgnoredFilename = 4,      // matches an ignore-filename glob
  NotInOnlyFilepaths = 5,   // only-filepath globs are set and none matches
  SkippedExtension = 6,     // the extension is on the skip list
  Pass = 7,
};
std::string_view filter_reason_name(FilterReason reason);

// Largest file scanned by default (the --size default).
inline constexpr uint64_t kDefaultMaxSize = 1048576;
// Smallest file worth scanning: nothing shorter holds a meaningful payload.
inline constexpr uint64_t kDefaultMinSize = 12;
// Host product storage; its files are the product's own, not the customer's.
inline constexpr std::string_view kStorageRoot = "/var/corvane";
// Below the storage root, relative to it: where resident upload jobs wait, and
// where the web-application firewall parks request bodies. Both are scanned.
inline constexpr std::array<std::string_view, 2> kSparedStorageDirs = {
    "quellor/resident/in/upload-jobs", "tmp_modsec"};

// Extensions scanned in fast mode.
inline constexpr std::array<std::string_view, 28> kFastModeExtensions = {
    "php", "php3", "php4", "php5", "php7", "php8", "pht", "phtml", "phps", "phar",
    "html", "htm", "shtml", "khtml", "xhtml", "tpl", "inc", "ico", "txt", "htaccess",
    "js", "jsx", "cgi", "pl", "py", "asp", "aspx", "css"};

class FileFilter {
 public:
  // Defaults: storage exclusion, the fast-mode extensions only when `fast`,
  // sizes kDefaultMinSize..=kDefaultMaxSize, symbolic links not followed.
  explicit FileFilter(bool fast, std::string storage_root = std::string(kStorageRoot));

  // Replaces the scan extensions with exactly these texts (no case change).
  [[nodiscard]] FileFilter with_extensions(const std::vector<std::string>& exts) &&;
  // Replaces the skipped extensions likewise.
  [[nodiscard]] FileFilter with_skip_extensions(const std::vector<std::string>& exts) &&;
  // Ignore-filename globs; also prunes the literal directories they name.
  // An empty list changes nothing.
  [[nodiscard]] FileFilter with_ignore_filename_patterns(const std::vector<std::string>& globs) &&;
  // Only paths matching one of these globs are scanned. Empty: no change.
  [[nodiscard]] FileFilter with_only_filepath_patterns(const std::vector<std::string>& globs) &&;
  // Directories (taken literally) that the walk never enters.
  [[nodiscard]] FileFilter with_corvane_dir_prunes(const std::vector<std::string>& dirs) &&;

  void set_max_size(uint64_t bytes) { max_size_ = bytes; }
  void set_follow_symlinks(bool follow) { follow_symlinks_ = follow; }
  // Recompiles the directory prunes from `skip_dir_patterns()`.
  void rebuild_skip_dir_patterns();

  [[nodiscard]] uint64_t max_size() const { return max_size_; }
  [[nodiscard]] uint64_t min_size() const { return min_size_; }
  [[nodiscard]] bool follow_symlinks() const { return follow_symlinks_; }
  [[nodiscard]] const std::vector<std::string>& skip_dir_patterns() const {
    return skip_dir_patterns_;
  }
  // Which optional rules are active (the finder records a row only for those).
  [[nodiscard]] bool has_exclude_globs() const { return !exclude_globs_.empty(); }
  [[nodiscard]] bool has_ignore_filename_globs() const { return !ignore_filename_globs_.empty(); }
  [[nodiscard]] bool has_only_filepath_globs() const { return !only_filepath_globs_.empty(); }
  [[nodiscard]] bool has_skip_extensions() const { return !skip_extensions_.empty(); }

  // The first path rule the path fails, or Pass (never TooSmall/TooBig).
  [[nodiscard]] FilterReason non_size_reason(std::string_view path) const;
  // Whether the walk drops this entry (and, for a directory, does not enter
  // it). `depth` 0 is the walk's starting point, which is never a prune.
  [[nodiscard]] bool walk_prunes(std::string_view path, bool is_dir, size_t depth) const;
  // The filter has no owner rule: every file passes whatever its owner.
  [[nodiscard]] bool should_skip_by_owner(std::string_view path, uint32_t uid) const;

  // Cron tables: system cron directories, spools and files named crontab
  // (the multi-pattern pass's rule, `cron_database_applies`).
  [[nodiscard]] static bool is_cron_file(std::string_view path);
  // The PHP family of extensions (exact, lower case).
  [[nodiscard]] static bool is_php_ext(std::string_view ext);
  // The path's extension as the rules see it: the text after the last "." of
  // the final component, lower-cased; empty for none, for a leading-dot name
  // and for bytes that are not valid UTF-8.
  [[nodiscard]] static std::string rule_extension(std::string_view path);

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using TextSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

  [[nodiscard]] bool strictly_inside_spared(std::string_view path) const;
  [[nodiscard]] bool related_to_spared(std::string_view path) const;

  std::string storage_root_;
  std::vector<std::string> spared_dirs_;
  GlobSet exclude_globs_;
  GlobSet skip_dirs_;
  std::vector<std::string> skip_dir_patterns_;
  GlobSet ignore_filename_globs_;
  GlobSet only_filepath_globs_;
  TextSet extensions_;
  TextSet skip_extensions_;
  uint64_t max_size_ = kDefaultMaxSize;
  uint64_t min_size_ = kDefaultMinSize;
  bool follow_symlinks_ = false;
};

}  // namespace tarnwick::filters
