#pragma once
// Replacing a file atomically, for files other processes read while the
// scanner runs (progress file, resident reports).
//
// The bytes go to a fresh ".tmpXXXXXX" file beside the target, which is
// then renamed over it. The temporary is created with `create_mode` (0600
// unless the caller asks for more, subject to the umask), so the renamed
// file carries that mode. When that cannot be done (no parent directory, no
// right to create files there, a failed write or rename) the bytes are
// written to the target directly; only that direct write's error reaches the
// caller. The direct write never follows a symlink at the target, so a link
// planted there cannot redirect the write to another file. Nothing is
// synced to storage and nothing is logged. Thread-safe: concurrent writers
// of one target draw distinct temporary names; the last rename wins.
#include <sys/types.h>

#include <filesystem>
#include <string_view>

#include "utils/error.hpp"

namespace tarnwick::utils {

inline constexpr mode_t kPrivateFileMode = 0600;

[[nodiscard]] Status atomic_write(const std::filesystem::path& target, std::string_view bytes,
                                  mode_t create_mode = kPrivateFileMode);

}  // namespace tarnwick::utils
