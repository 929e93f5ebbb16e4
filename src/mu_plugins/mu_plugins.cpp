/*
 * Decides from the path text and a size alone, without touching the file system, whether a file
 * passes the size bound. admits joins two routes: the limit raised by scan_size_limit, and the
 * separate band for larger PHP files.
 */
#include "mu_plugins/mu_plugins.hpp"

#include "utils/text.hpp"

namespace tarnwick::mu_plugins {

namespace {

// Stops at one character, so "/" stays "/".
std::string_view strip_trailing_slashes(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  return path;
}

// The final component, as the extension rules see it.
std::string_view file_name(std::string_view path) {
  path = strip_trailing_slashes(path);
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool has_php_extension(std::string_view path) {
  const std::string_view name = file_name(path);
  const size_t dot = name.rfind('.');
  // A leading dot marks a hidden name, so ".php" has no extension.
  if (dot == std::string_view::npos || dot == 0) return false;
  const std::string_view ext = name.substr(dot + 1);
  if (ext.size() != 3) return false;
  return utils::ascii_iequals(ext, "php");
}

}  // namespace

bool is_under_mu_plugins(std::string_view path) {
  path = strip_trailing_slashes(path);
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return false;  // no parent directory
  const std::string_view parent = path.substr(0, slash);
  size_t start = 0;
  while (start <= parent.size()) {
    size_t end = parent.find('/', start);
    if (end == std::string_view::npos) end = parent.size();
    // Compares whole components: "a/my-mu-plugins/x.php" does not match.
    if (parent.substr(start, end - start) == kDirName) return true;
    start = end + 1;
  }
  return false;
}

uint64_t scan_size_limit(std::string_view path, uint64_t max) {
  // Only ever raises the limit; a max at or above the cap is returned unchanged.
  return max < kAnyExtensionCap && is_under_mu_plugins(path) ? kAnyExtensionCap : max;
}

bool is_oversize_php(std::string_view path, uint64_t size) {
  return size > kAnyExtensionCap && size <= kPhpCap && is_under_mu_plugins(path) &&
         has_php_extension(path);
}

// With max 1000000, a 20000000-byte file below mu-plugins passes as "a.php" but not as "a.js".
bool admits(std::string_view path, uint64_t size, uint64_t max) {
  return size <= scan_size_limit(path, max) || is_oversize_php(path, size);
}

}  // namespace tarnwick::mu_plugins
