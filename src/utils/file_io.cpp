#include "utils/file_io.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "utils/unique_fd.hpp"
#include "utils/sys.hpp"

namespace tarnwick::utils {
namespace {

// Chunk size for reading; settings files are small, so one chunk is usual.
constexpr std::size_t kReadChunk = 64 * 1024;

std::unexpected<ReadFileFailure> failure(int err) {
  return std::unexpected(ReadFileFailure{err, os_error_text(err)});
}

}  // namespace

std::string os_error_text(int err) {
  char buf[256];
  // GNU strerror_r returns the text (possibly not in buf).
  const char* text = ::strerror_r(err, buf, sizeof buf);
  return fmt::format("{} (os error {})", text, err);
}

std::expected<std::string, ReadFileFailure> read_file_bounded(const std::filesystem::path& path,
                                                              std::uint64_t max_bytes) {
  // Non-blocking, so that a FIFO put at the path cannot stall the open; only
  // a regular file is then read, and one over the bound is not read at all.
  UniqueFd fd(utils::sys::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) return failure(errno);
  struct stat st {};
  if (utils::sys::fstat(fd.get(), &st) != 0) return failure(errno);
  if (S_ISDIR(st.st_mode)) return failure(EISDIR);
  if (!S_ISREG(st.st_mode)) {
    return std::unexpected(ReadFileFailure{EINVAL, "not a regular file"});
  }
  if (static_cast<std::uint64_t>(st.st_size) > max_bytes) {
    return std::unexpected(
        ReadFileFailure{EFBIG, fmt::format("file is larger than the limit of {} bytes", max_bytes)});
  }
  std::string out;
  char buf[kReadChunk];
  for (;;) {
    const ssize_t n = utils::sys::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return failure(errno);
    }
    if (n == 0) break;
    if (out.size() + static_cast<std::size_t>(n) > max_bytes) {
      return std::unexpected(ReadFileFailure{
          EFBIG, fmt::format("file is larger than the limit of {} bytes", max_bytes)});
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

}  // namespace tarnwick::utils
