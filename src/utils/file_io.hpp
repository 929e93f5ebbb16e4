#pragma once
// Whole-file reading with a size bound, and the one form of system error
// text used in messages ("No such file or directory (os error 2)").
//
// Stateless and thread-safe. The bound keeps a reader of a small settings
// file from swallowing an arbitrarily large one.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>

namespace tarnwick::utils {

// "<strerror text> (os error N)".
[[nodiscard]] std::string os_error_text(int err);

struct ReadFileFailure {
  int err = 0;          // errno of the failure; EFBIG when over the bound
  std::string message;  // os_error_text(err), or a note on the bound
};

// Reads the whole file at `path`. A directory fails with EISDIR, anything
// else that is not a regular file (a FIFO, a device) with EINVAL and "not a
// regular file", without blocking; a file of more than `max_bytes` fails
// with EFBIG without being read to its end.
[[nodiscard]] std::expected<std::string, ReadFileFailure> read_file_bounded(
    const std::filesystem::path& path, std::uint64_t max_bytes);

}  // namespace tarnwick::utils
