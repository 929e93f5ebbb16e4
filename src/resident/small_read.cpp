#include "resident/small_read.hpp"

#include <fcntl.h>

#include "utils/sys.hpp"
#include "utils/unique_fd.hpp"

namespace tarnwick::resident {

std::optional<std::string> read_once(const char* path, size_t max_bytes) {
  utils::UniqueFd fd(utils::sys::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) return std::nullopt;
  std::string buf(max_bytes, '\0');
  const ssize_t n = utils::sys::read(fd.get(), buf.data(), buf.size());
  if (n < 0) return std::nullopt;
  buf.resize(static_cast<size_t>(n));
  return buf;
}

}  // namespace tarnwick::resident
