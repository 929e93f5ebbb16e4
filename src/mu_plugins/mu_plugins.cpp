#include "mu_plugins/mu_plugins.hpp"

namespace tarnwick::mu_plugins {

namespace {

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
  if (dot == std::string_view::npos || dot == 0) return false;
  const std::string_view ext = name.substr(dot + 1);
  if (ext.size() != 3) return false;
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return lower(ext[0]) == 'p' && lower(ext[1]) == 'h' && lower(ext[2]) == 'p';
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
    if (parent.substr(start, end - start) == kDirName) return true;
    start = end + 1;
  }
  return false;
}

bool admits_over_cutoff(std::string_view path, uint64_t size) {
  if (!is_under_mu_plugins(path)) return false;
  if (size <= kAnyExtensionCap) return true;
  return size <= kPhpCap && has_php_extension(path);
}

}  // namespace tarnwick::mu_plugins
