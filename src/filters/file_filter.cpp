
/*
 * Judges paths for the scan: which files are worth reading, and which directories the walk need
 * not enter. The constructor excludes the storage root except for its spared directories, and the
 * chained with_ methods then add extension, glob and prune rules. File verdicts come from
 * non_size_reason and walk decisions from walk_prunes; both consult the storage exclusion, but
 * they treat the spared directories differently. An empty rule set means that the rule is off.
 */
#include <algorithm>

#include "filters/filters.hpp"

#include "filters/cron_paths.hpp"
#include "utils/debug_form.hpp"
#include "utils/text.hpp"

namespace tarnwick::filters {

namespace {

// A path as the rules compare it: absolute or not, and its components with
// empty and "." pieces dropped ("a//b/./c" equals "a/b/c").
struct Components {
  bool absolute = false;
  std::vector<std::string_view> parts;
};

// The parts are views into the argument, which must outlive the result. ".." is kept as an
// ordinary component, so nothing is resolved: "/a/./b/" gives "a" and "b", while "/a/../b" gives
// three parts.
Components components_of(std::string_view path) {
  Components c;
  c.absolute = !path.empty() && path.front() == '/';
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view piece = path.substr(start, end - start);
    if (!piece.empty() && piece != ".") c.parts.push_back(piece);
    start = end + 1;
  }
  return c;
}

// Whether `prefix` is a leading run of components of `path`.
bool starts_with_components(const Components& path, const Components& prefix) {
  // The length test must come first, because std::equal reads as many parts from the path as the
  // prefix has. Equal paths count as a prefix, and "/a/bc" does not start with "/a/b".
  if (path.absolute != prefix.absolute || path.parts.size() < prefix.parts.size()) return false;
  return std::equal(prefix.parts.begin(), prefix.parts.end(), path.parts.begin());
}

// A path of slashes alone becomes empty, which callers must allow for.
std::string trim_trailing_slashes(std::string_view text) {
  while (!text.empty() && text.back() == '/') text.remove_suffix(1);
  return std::string(text);
}

// Directory prune derived from one ignore-filename glob, if any: a glob that
// names at least one literal directory also keeps the walk out of the
// directories it covers.
std::optional<std::string> derived_dir_prune(std::string_view glob) {
  if (glob.find('/') == std::string_view::npos) return std::nullopt;
  std::string_view rest = glob;
  if (rest.ends_with("/**")) rest.remove_suffix(3);
  else if (rest.ends_with("**")) rest.remove_suffix(2);
  while (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  if (rest.empty()) return std::nullopt;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find('/', start);
    if (end == std::string_view::npos) end = rest.size();
    const std::string_view piece = rest.substr(start, end - start);
    if (!piece.empty() && piece.find_first_of("*?[") == std::string_view::npos) {
      return std::string(rest);
    }
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace

std::string_view filter_reason_name(FilterReason reason) {
  switch (reason) {
    case FilterReason::TooSmall: return "TooSmall";
    case FilterReason::TooBig: return "TooBig";
    case FilterReason::ExtensionNotScanned: return "ExtensionNotScanned";
    case FilterReason::Excluded: return "Excluded";
    case FilterReason::IgnoredFilename: return "IgnoredFilename";
    case FilterReason::NotInOnlyFilepaths: return "NotInOnlyFilepaths";
    case FilterReason::SkippedExtension: return "SkippedExtension";
    case FilterReason::Pass: return "Pass";
  }
  // Reached only for a value outside the enumerators. Leaving out a default label lets compilers
  // warn when a new reason has no case.
  return "Pass";
}

FileFilter::FileFilter(bool fast, std::string storage_root)
    : storage_root_(trim_trailing_slashes(storage_root)) {
  exclude_globs_ = GlobSet::build({glob_escape(storage_root_) + "/**"});
  for (const auto dir : kSparedStorageDirs) {
    spared_dirs_.push_back(storage_root_ + "/" + std::string(dir));
  }
  // Outside fast mode the set stays empty, so files of every extension are considered.
  if (fast) {
    for (const auto ext : kFastModeExtensions) extensions_.emplace(ext);
  }
}

FileFilter FileFilter::with_extensions(const std::vector<std::string>& exts) && {
  // Replaces the set, including the one from fast mode, and an empty list lifts the restriction.
  // Entries need the form rule_extension yields: lower case, without the dot.
  extensions_ = TextSet(exts.begin(), exts.end());
  return std::move(*this);
}

FileFilter FileFilter::with_skip_extensions(const std::vector<std::string>& exts) && {
  skip_extensions_ = TextSet(exts.begin(), exts.end());
  return std::move(*this);
}

FileFilter FileFilter::with_ignore_filename_patterns(const std::vector<std::string>& globs) && {
  if (globs.empty()) return std::move(*this);
  ignore_filename_globs_ = GlobSet::build(globs);
  for (const auto& glob : globs) {
    // Prunes are appended to the list shared with with_corvane_dir_prunes, so the two methods can
    // be called in either order without losing each other's entries.
    if (auto prune = derived_dir_prune(glob)) skip_dir_patterns_.push_back(std::move(*prune));
  }
  rebuild_skip_dir_patterns();
  return std::move(*this);
}

FileFilter FileFilter::with_only_filepath_patterns(const std::vector<std::string>& globs) && {
  // An empty list leaves the filter unrestricted. These globs judge files only; walk_prunes does
  // not consult them.
  if (globs.empty()) return std::move(*this);
  only_filepath_globs_ = GlobSet::build(globs);
  return std::move(*this);
}

FileFilter FileFilter::with_corvane_dir_prunes(const std::vector<std::string>& dirs) && {
  for (const auto& dir : dirs) {
    const std::string trimmed = trim_trailing_slashes(dir);
    // The root directory trims to nothing and is skipped, so it never becomes a prune pattern.
    if (trimmed.empty()) continue;
    skip_dir_patterns_.push_back(glob_escape(trimmed));
  }
  if (!dirs.empty()) rebuild_skip_dir_patterns();
  return std::move(*this);
}

void FileFilter::rebuild_skip_dir_patterns() {
  // Builds from the full accumulated list, so it must run after each change to that list.
  skip_dirs_ = skip_dir_patterns_.empty() ? GlobSet() : GlobSet::build(skip_dir_patterns_);
}

std::string FileFilter::rule_extension(std::string_view path) {
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  const size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (name == "..") return {};
  const size_t dot = name.rfind('.');
  // A leading dot marks a hidden name, not an extension: ".profile" has none, "a.tar.GZ" gives
  // "gz". A name ending in a dot gives an empty result too.
  if (dot == std::string_view::npos || dot == 0) return {};
  const std::string_view ext = name.substr(dot + 1);
  if (!utils::is_valid_utf8(ext)) return {};
  return utils::unicode_lower(ext);
}

// The spared directory itself does not count, only what lies below it.
bool FileFilter::strictly_inside_spared(std::string_view path) const {
  const Components p = components_of(path);
  for (const auto& dir : spared_dirs_) {
    const Components d = components_of(dir);
    if (p.parts.size() > d.parts.size() && starts_with_components(p, d)) return true;
  }
  return false;
}

// Ancestors count as well, so the walk can get through the excluded storage root to a spared
// directory. With "/s/a/b" spared, "/s/a" stays open and "/s/c" does not; files directly in "/s/a"
// are still rejected by non_size_reason.
bool FileFilter::related_to_spared(std::string_view path) const {
  const Components p = components_of(path);
  for (const auto& dir : spared_dirs_) {
    const Components d = components_of(dir);
    if (starts_with_components(p, d) || starts_with_components(d, p)) return true;
  }
  return false;
}

// The first rule that applies gives the reason, so the order decides what is reported when several
// would reject the file. Size is not judged here.
FilterReason FileFilter::non_size_reason(std::string_view path) const {
  const std::string ext = rule_extension(path);
  if (!extensions_.empty() && !extensions_.contains(std::string_view(ext))) {
    return FilterReason::ExtensionNotScanned;
  }
  if (exclude_globs_.matches(path) && !strictly_inside_spared(path)) return FilterReason::Excluded;
  if (!ignore_filename_globs_.empty() && ignore_filename_globs_.matches(path)) {
    return FilterReason::IgnoredFilename;
  }
  if (!only_filepath_globs_.empty() && !only_filepath_globs_.matches(path)) {
    return FilterReason::NotInOnlyFilepaths;
  }
  if (!skip_extensions_.empty() && skip_extensions_.contains(std::string_view(ext))) {
    return FilterReason::SkippedExtension;
  }
  return FilterReason::Pass;
}

bool FileFilter::walk_prunes(std::string_view path, bool is_dir, size_t depth) const {
  // The storage exclusion holds for files and directories at any depth. The skip patterns apply
  // only to directories below the starting point, so a walk started in a pruned directory still
  // runs.
  if (exclude_globs_.matches(path) && !related_to_spared(path)) return true;
  return is_dir && depth != 0 && !skip_dirs_.empty() && skip_dirs_.matches(path);
}

bool FileFilter::should_skip_by_owner(std::string_view /*path*/, uint32_t /*uid*/) const {
  return false;
}

// Uses the wide cron rule, so "/home/u/crontab" counts although it lies outside the cron spool.
bool FileFilter::is_cron_file(std::string_view path) { return cron_database_applies(path); }

bool FileFilter::is_php_ext(std::string_view ext) {
  // The comparison is exact, so callers pass the extension in lower case without a dot. The array
  // size must equal the number of entries: a larger one would add empty views, and a file without
  // an extension would then count as PHP.
  static constexpr std::array<std::string_view, 11> kPhp = {
      "php", "pht", "inc", "php3", "php4", "php5", "php7", "php8", "phps", "phar", "phtml"};
  return std::find(kPhp.begin(), kPhp.end(), ext) != kPhp.end();
}

}  // namespace tarnwick::filters
