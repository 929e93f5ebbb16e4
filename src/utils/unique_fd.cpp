#include "utils/unique_fd.hpp"

#include <unistd.h>

#include "utils/sys/env.hpp"

namespace tarnwick::utils {

void UniqueFd::reset(int fd) {
  // close(2) releases the descriptor even when it reports EINTR on Linux,
  // so it is never retried.
  if (fd_ >= 0) sys::default_env().close(fd_);
  fd_ = fd;
}

}  // namespace tarnwick::utils
