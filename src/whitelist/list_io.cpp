/*
 * Wraps the file calls of the list loaders so that failures come back as values, with errno taken
 * right after the failing call. `open_regular` hands out an owning descriptor; `read_up_to` treats
 * a short file as success, and `read_exact` builds on it to make one an error.
 */
#include "whitelist/list_io.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/sys.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::whitelist::detail {
namespace {
utils::sys::Env& env() { return utils::sys::default_env(); }
}  // namespace

utils::Result<utils::UniqueFd> open_regular(const std::filesystem::path& path) {
  utils::UniqueFd fd(env().open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0));
  if (!fd.valid()) return utils::fail(utils::os_error_text(errno));
  struct stat st {};
  // Checks the open descriptor, not the path, so the file tested is the one later read even if the
  // path is replaced in between. On an early return `fd` closes the descriptor.
  if (env().fstat(fd.get(), &st) != 0) return utils::fail(utils::os_error_text(errno));
  if (!S_ISREG(st.st_mode)) return utils::fail("not a regular file");
  return fd;
}

std::expected<std::size_t, int> read_up_to(int fd, void* buf, std::size_t len) {
  auto* out = static_cast<char*>(buf);
  std::size_t done = 0;
  while (done < len) {
    const ssize_t n = env().read(fd, out + done, len - done);
    if (n < 0) {
      // An interrupted call moved no bytes, so the same position is tried again. Any other error
      // discards the count so far.
      if (errno == EINTR) continue;
      return std::unexpected(errno);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

utils::Status read_exact(int fd, void* buf, std::size_t len) {
  auto got = read_up_to(fd, buf, len);
  if (!got) return utils::fail(utils::os_error_text(got.error()));
  if (*got < len) return utils::fail(std::string(kUnexpectedEof));
  return {};
}

std::expected<struct stat, int> fstat_fd(int fd) {
  struct stat st {};
  if (env().fstat(fd, &st) != 0) return std::unexpected(errno);
  return st;
}

std::expected<struct stat, int> stat_path(const std::filesystem::path& path) {
  struct stat st {};
  if (env().stat(path.c_str(), &st) != 0) return std::unexpected(errno);
  return st;
}

std::expected<struct stat, int> lstat_path(const std::string& path) {
  struct stat st {};
  if (env().lstat(path.c_str(), &st) != 0) return std::unexpected(errno);
  return st;
}

std::expected<std::string, int> read_link(const std::string& path) {
  // Grow the buffer until the target fits: readlink truncates silently.
  std::string buf(256, '\0');
  for (;;) {
    const ssize_t n = env().readlink(path.c_str(), buf.data(), buf.size());
    if (n < 0) return std::unexpected(errno);
    // A completely filled buffer may mean a cut target, so only a shorter result is accepted. A
    // 256-byte target fills the first buffer and is returned by the second call, with 512.
    // Doubling stops once a buffer of 1 MiB was filled too.
    if (static_cast<std::size_t>(n) < buf.size()) {
      buf.resize(static_cast<std::size_t>(n));
      return buf;
    }
    if (buf.size() >= 1 << 20) return std::unexpected(ENAMETOOLONG);
    buf.resize(buf.size() * 2);
  }
}

std::string quoted(const std::filesystem::path& path) { return utils::debug_quote(path.native()); }

}  // namespace tarnwick::whitelist::detail
