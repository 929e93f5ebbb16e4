#pragma once
// Reader of the host product's merged configuration file.
//
// The product's agent writes /etc/sysconfig/corvane/corvane-merged.config;
// the scanner only looks up single values in it. This is a minimal line
// reader, not a parser of the whole format: "SECTION:" lines (no space)
// open a section, "key: value" lines inside the asked-for section are
// candidates, and everything else is ignored. Every lookup reads the file
// afresh (it is small and read only at start-up); nothing is cached.
// Silent by design: any problem gives none and callers fall back to their
// own values. Stateless and thread-safe. The file is read up to
// `kCorvaneConfigMaxBytes`; a larger file counts as unreadable.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::utils {

inline constexpr std::string_view kCorvaneConfigPath =
    "/etc/sysconfig/corvane/corvane-merged.config";
// The merged configuration is a few kilobytes; far more is not that file.
inline constexpr std::uint64_t kCorvaneConfigMaxBytes = 16 * 1024 * 1024;

// The value of `key` in `section` of the product configuration, trimmed
// and stripped of surrounding quotes; none when the file is missing,
// unreadable or not UTF-8, or the section or key does not occur.
[[nodiscard]] std::optional<std::string> read_corvane_config(std::string_view section,
                                                             std::string_view key);

// As above, on the file at `path`.
[[nodiscard]] std::optional<std::string> read_corvane_config_from(const std::filesystem::path& path,
                                                                  std::string_view section,
                                                                  std::string_view key);

}  // namespace tarnwick::utils
