#pragma once
// The mu-plugins rule: must-use WordPress plugins are loaded on every request,
// so files below a directory named "mu-plugins" are worth scanning even above
// the ordinary size limit, within their own caps.
//
// Stateless and thread-safe; every function is linear in the path length.
#include <cstdint>
#include <string_view>

namespace tarnwick::mu_plugins {

// Largest mu-plugins file of any extension admitted above the size limit.
inline constexpr uint64_t kAnyExtensionCap = 10485760;
// Largest mu-plugins PHP file admitted above the size limit; bigger files
// are reported without scanning by the scanner core.
inline constexpr uint64_t kPhpCap = 104857600;
// The directory name the rule looks for (exact, case-sensitive).
inline constexpr std::string_view kDirName = "mu-plugins";

// Some component of the path's parent directory is exactly "mu-plugins".
// The file name itself is not examined; a path without parent gives false.
[[nodiscard]] bool is_under_mu_plugins(std::string_view path);

// The size limit of a file at `path` when the ordinary limit is `max`:
// below mu-plugins it is at least kAnyExtensionCap.
[[nodiscard]] uint64_t scan_size_limit(std::string_view path, uint64_t max);

// PHP below mu-plugins (extension "php" in any letter case) too big for the
// mu-plugins scan limit but within kPhpCap: such files are admitted and then
// reported without scanning, whatever the ordinary limit.
[[nodiscard]] bool is_oversize_php(std::string_view path, uint64_t size);

// Whether a file of `size` bytes passes the upper size bound `max`: within
// `scan_size_limit`, or an oversize mu-plugins PHP file.
[[nodiscard]] bool admits(std::string_view path, uint64_t size, uint64_t max);

}  // namespace tarnwick::mu_plugins
