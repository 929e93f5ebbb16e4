#pragma once
// A test's datagram peer on a Unix socket: bound at a path (or an abstract
// name), it stands for the service manager's end of the notify socket or an
// activation socket, and reads what the program under test sends.
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "utils/sys/env.hpp"

namespace tarnwick::test_support {

// A datagram socket bound in a temporary directory (or in the abstract
// namespace), standing in for the service manager's end.
class DgramPeer {
 public:
  // `name` is a path, or an abstract name when `abstract`.
  explicit DgramPeer(std::string name, bool abstract = false)
      : name_(std::move(name)), abstract_(abstract) {
    fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    utils::sys::UnixAddress addr;
    EXPECT_TRUE(utils::sys::make_unix_address(name_, abstract_, addr));
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&addr.addr), addr.len), 0) << name_;
    // A failsafe only: a test that waits for a message gets it long before.
    timeval tv{60, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  }
  ~DgramPeer() { ::close(fd_); }
  DgramPeer(const DgramPeer&) = delete;
  DgramPeer& operator=(const DgramPeer&) = delete;

  [[nodiscard]] int fd() const { return fd_; }
  // The name it is bound at (a path, or the abstract name).
  [[nodiscard]] const std::string& path() const { return name_; }
  // The NOTIFY_SOCKET value naming this socket.
  [[nodiscard]] std::string variable() const { return abstract_ ? "@" + name_ : name_; }
  // The next datagram (waits); none after the failsafe.
  std::optional<std::string> next() {
    char buf[4096];
    const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n < 0) return std::nullopt;
    return std::string(buf, static_cast<size_t>(n));
  }
  // Whatever waits now, without waiting.
  std::vector<std::string> waiting() {
    std::vector<std::string> out;
    char buf[4096];
    for (ssize_t n; (n = ::recv(fd_, buf, sizeof buf, MSG_DONTWAIT)) >= 0;) {
      out.emplace_back(buf, static_cast<size_t>(n));
    }
    return out;
  }
  // Sends from a fresh non-blocking socket until the queue refuses; the
  // number of datagrams that went in.
  size_t fill_queue() {
    const int s = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    utils::sys::UnixAddress addr;
    utils::sys::make_unix_address(name_, abstract_, addr);
    size_t sent = 0;
    while (::sendto(s, "x", 1, 0, reinterpret_cast<sockaddr*>(&addr.addr), addr.len) == 1) ++sent;
    EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK) << errno;
    ::close(s);
    return sent;
  }

 private:
  std::string name_;
  bool abstract_;
  int fd_ = -1;
};

}  // namespace tarnwick::test_support
