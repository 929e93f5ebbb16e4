#pragma once
// The host agent's sensor socket, for tests of the reports' notice: a
// listening Unix stream socket. `take` answers what one connection that is
// already waiting sent before its end, or nothing when none waits.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace tarnwick::test_support {

class FakeAgent {
 public:
  explicit FakeAgent(const std::filesystem::path& path) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(::listen(fd_, 8), 0);
  }
  ~FakeAgent() { ::close(fd_); }
  FakeAgent(const FakeAgent&) = delete;
  FakeAgent& operator=(const FakeAgent&) = delete;

  std::optional<std::string> take() {
    // The accepted socket blocks: the read ends at the sender's end.
    const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) return std::nullopt;
    std::string got;
    char buf[64];
    for (ssize_t n; (n = ::read(c, buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
    ::close(c);
    return got;
  }

 private:
  int fd_ = -1;
};

}  // namespace tarnwick::test_support
