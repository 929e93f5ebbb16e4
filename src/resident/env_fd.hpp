#pragma once
// A descriptor opened through an environment, closed through it when the
// owner goes (so a fault-injecting environment sees the close too).
#include <utility>

#include "utils/sys/env.hpp"

namespace tarnwick::resident {

class EnvFd {
 public:
  EnvFd(utils::sys::Env& env, int fd) : env_(&env), fd_(fd) {}
  ~EnvFd() {
    if (fd_ >= 0) env_->close(fd_);
  }
  EnvFd(const EnvFd&) = delete;
  EnvFd& operator=(const EnvFd&) = delete;

  [[nodiscard]] int get() const { return fd_; }
  [[nodiscard]] bool valid() const { return fd_ >= 0; }
  // Hands the descriptor over (to fdopendir, which then owns it).
  int release() { return std::exchange(fd_, -1); }

 private:
  utils::sys::Env* env_;
  int fd_;
};

}  // namespace tarnwick::resident
