#pragma once
// File access shared by the list loaders of this module (private header).
//
// Thin wrappers that turn the platform calls into values: an open descriptor
// or the errno, a full read that tells a short file from a failure, and the
// metadata the reload checks compare.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "utils/error.hpp"
#include "utils/unique_fd.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::whitelist::detail {

// The cause of a read that met the end of the file before it was done.
inline constexpr std::string_view kUnexpectedEof = "failed to fill whole buffer";

// Opens `path` read-only (following links, close-on-exec, never blocking:
// a FIFO put in a list's place must not stall every scan) and makes sure
// it is a regular file (a device such as /dev/zero never ends); the error
// is the system's text or "not a regular file".
[[nodiscard]] utils::Result<utils::UniqueFd> open_regular(const std::filesystem::path& path);

// Reads up to `len` bytes, retrying interrupted and partial reads; the count
// read (short only at the end of the file) or the errno.
[[nodiscard]] std::expected<std::size_t, int> read_up_to(int fd, void* buf, std::size_t len);

// Reads exactly `len` bytes: an error whose message is the I/O error text,
// or `kUnexpectedEof` when the file ends first.
[[nodiscard]] utils::Status read_exact(int fd, void* buf, std::size_t len);

[[nodiscard]] std::expected<struct stat, int> fstat_fd(int fd);
// Metadata of `path`, following links.
[[nodiscard]] std::expected<struct stat, int> stat_path(const std::filesystem::path& path);
// Metadata of `path` itself, never following a link.
[[nodiscard]] std::expected<struct stat, int> lstat_path(const std::string& path);
// Target of the link at `path`, never following it.
[[nodiscard]] std::expected<std::string, int> read_link(const std::string& path);

inline FileTime mtime_of(const struct stat& st) {
  return FileTime{static_cast<std::int64_t>(st.st_mtim.tv_sec),
                  static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

// The path in the quoted debug form used by this module's messages.
[[nodiscard]] std::string quoted(const std::filesystem::path& path);

}  // namespace tarnwick::whitelist::detail
