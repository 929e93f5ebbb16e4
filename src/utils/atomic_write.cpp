#include "utils/atomic_write.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <random>
#include <string>

#include "utils/file_io.hpp"
#include "utils/unique_fd.hpp"
#include "utils/sys.hpp"

namespace tarnwick::utils {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNameAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Random characters after ".tmp" in the temporary name.
constexpr std::size_t kRandomChars = 6;
// Fresh names tried when one is taken; 62^6 names make a long run of
// collisions a sign of something else, so give up and write directly.
constexpr int kMaxNameAttempts = 64;

std::string random_suffix() {
  std::array<unsigned char, kRandomChars> raw{};
  if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) {
    std::random_device rd;
    for (auto& b : raw) b = static_cast<unsigned char>(rd());
  }
  std::string out;
  for (unsigned char b : raw) out.push_back(kNameAlphabet[b % kNameAlphabet.size()]);
  return out;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = utils::sys::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

struct TempFile {
  fs::path path;
  UniqueFd fd;
};

std::optional<TempFile> create_temp_in(const fs::path& dir, mode_t mode) {
  for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
    fs::path candidate = dir / (".tmp" + random_suffix());
    UniqueFd fd(utils::sys::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (fd.valid()) return TempFile{std::move(candidate), std::move(fd)};
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// Steps through the temporary file; false leaves no temporary behind.
bool try_replace_via_temp(const fs::path& target, std::string_view bytes, mode_t mode) {
  // The root and the empty path have no parent; a bare name lives in the
  // current directory.
  if (target.relative_path().empty()) return false;
  const fs::path parent = target.parent_path();
  const fs::path dir = parent.empty() ? fs::path(".") : parent;
  auto temp = create_temp_in(dir, mode);
  if (!temp) return false;
  if (!write_all(temp->fd.get(), bytes) || utils::sys::rename(temp->path.c_str(), target.c_str()) != 0) {
    utils::sys::unlink(temp->path.c_str());
    return false;
  }
  return true;
}

Status write_directly(const fs::path& target, std::string_view bytes) {
  // O_NOFOLLOW: a symlink at the target fails the write (ELOOP) instead of
  // truncating whatever file the link points to.
  UniqueFd fd(utils::sys::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!fd.valid()) return fail(os_error_text(errno));
  if (!write_all(fd.get(), bytes)) return fail(os_error_text(errno));
  return {};
}

}  // namespace

Status atomic_write(const fs::path& target, std::string_view bytes, mode_t create_mode) {
  if (try_replace_via_temp(target, bytes, create_mode)) return {};
  return write_directly(target, bytes);
}

}  // namespace tarnwick::utils
