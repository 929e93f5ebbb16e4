/*
 * Reads the head of a file with one read call and shrinks the buffer to the bytes that arrived, so
 * an empty file gives an empty string, not none.
 */
#include "resident/small_read.hpp"

#include <fcntl.h>

#include "resident/env_fd.hpp"

namespace tarnwick::resident {

std::optional<std::string> read_once(utils::sys::Env& env, const char* path, size_t max_bytes) {
  EnvFd fd(env, env.open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0));
  if (!fd.valid()) return std::nullopt;
  std::string buf(max_bytes, '\0');
  const ssize_t n = env.read(fd.get(), buf.data(), buf.size());
  if (n < 0) return std::nullopt;
  buf.resize(static_cast<size_t>(n));
  return buf;
}

}  // namespace tarnwick::resident
