#pragma once
// The built tarnwick executable started as the resident daemon over a
// temporary resident directory (built-in settings as in daemon_process.hpp),
// its standard error a pipe of one page that a reader thread drains into
// the test's copy of the log.
//
// The reader can be told to stop reading right after the read that brings
// a given line. The daemon then runs on until the pipe is full and blocks in
// its next log write, so it provably stands between that line and a point
// no more than a pipeful of log further on: a scan that logs more than that
// cannot finish until the test releases the reader. Tests sequence with
// this, with files and with signals; the only clock is the hang guard.
//
// Optionally the daemon runs under a wrapper command, which gets the
// daemon's command line as its trailing arguments. The daemon (or its
// wrapper) leads a process group of its own, and the whole group is killed
// when the test ends early.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "main/run_binary.hpp"
#include "resident/daemon_process.hpp"

namespace tarnwick::resident::testing {

// The smallest pipe the kernel gives (one page).
inline constexpr int kLogPipeBytes = 4096;

class PipedDaemon {
 public:
  struct Options {
    std::vector<std::string> args;     // after --resident --resident-dir {dir}/res
    std::vector<std::string> env;      // added to the daemon's own
    std::string log = "info";          // TARNWICK_LOG
    std::vector<std::string> wrapper;  // runs `wrapper... tarnwick ...` when set
  };

  PipedDaemon(const std::filesystem::path& dir, Options options)
      : dir_(dir), options_(std::move(options)) {}
  ~PipedDaemon() {
    if (pid_ > 0 && !status_) {
      ::kill(-pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    {
      std::lock_guard lock(mutex_);
      hold_.reset();
      held_ = false;
    }
    changed_.notify_all();
    if (reader_.joinable()) reader_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  PipedDaemon(const PipedDaemon&) = delete;
  PipedDaemon& operator=(const PipedDaemon&) = delete;

  // Starts the process; false when the pipe or the fork failed.
  bool start() {
    std::vector<std::string> argv = options_.wrapper;
    for (std::string& a : daemon_argv(dir_, options_.args)) argv.push_back(std::move(a));
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    (void)::fcntl(fds[0], F_SETPIPE_SZ, kLogPipeBytes);
    pid_ = spawn_daemon(std::move(argv), daemon_env(dir_, options_.env, options_.log), fds[1], true);
    ::close(fds[1]);
    if (pid_ < 0) {
      ::close(fds[0]);
      return false;
    }
    fd_ = fds[0];
    reader_ = std::thread([this] { read_loop(); });
    return true;
  }

  [[nodiscard]] pid_t pid() const { return pid_; }

  [[nodiscard]] std::string log() const {
    std::lock_guard lock(mutex_);
    return text_;
  }
  [[nodiscard]] size_t count(const std::string& needle) const {
    std::lock_guard lock(mutex_);
    return occurrences(needle);
  }

  // From the next read on: the reader stops after the read that brings the
  // log to `times` occurrences of `needle`, until `release`.
  void hold_at(const std::string& needle, size_t times = 1) {
    std::lock_guard lock(mutex_);
    hold_ = needle;
    hold_times_ = times;
  }
  // Waits until the reader stopped at its hold; false when the log ended
  // (or the guard ran out) first.
  bool wait_held() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, kDaemonHangGuard, [&] { return held_ || eof_; });
    return held_;
  }
  void release() {
    {
      std::lock_guard lock(mutex_);
      held_ = false;
    }
    changed_.notify_all();
  }

  // Waits until the log holds `needle` `times` times; false when the log
  // ended (or the guard ran out) without them.
  bool wait_for(const std::string& needle, size_t times = 1) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, kDaemonHangGuard,
                      [&] { return eof_ || occurrences(needle) >= times; });
    return occurrences(needle) >= times;
  }

  // The exit status once the process ended by itself (-1: killed by a
  // signal, or it hung and was killed). Lets go of any hold first.
  int wait_exit() {
    {
      std::lock_guard lock(mutex_);
      hold_.reset();
      held_ = false;
    }
    changed_.notify_all();
    if (pid_ <= 0) status_ = -1;  // never started: nothing to wait for or kill
    const auto give_up = std::chrono::steady_clock::now() + kDaemonHangGuard;
    while (!status_) {
      int st = 0;
      if (::waitpid(pid_, &st, WNOHANG) == pid_) {
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        break;
      }
      if (std::chrono::steady_clock::now() > give_up) {
        ::kill(-pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        status_ = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Everything the process wrote is in the log once the pipe is closed.
    if (reader_.joinable()) reader_.join();
    return *status_;
  }

  // Signals the daemon unless it has been reaped already: its PID may then
  // belong to another process.
  int stop(int sig) {
    if (!status_ && pid_ > 0) ::kill(pid_, sig);
    return wait_exit();
  }

 private:
  size_t occurrences(const std::string& needle) const {
    size_t n = 0;
    for (size_t at = text_.find(needle); at != std::string::npos; at = text_.find(needle, at + 1)) {
      ++n;
    }
    return n;
  }

  void read_loop() {
    char buf[1 << 16];
    for (;;) {
      const ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      std::unique_lock lock(mutex_);
      if (n <= 0) {
        eof_ = true;
        changed_.notify_all();
        return;
      }
      text_.append(buf, static_cast<size_t>(n));
      // A hold set while the reader stood at the last one may be met by
      // what it had read already.
      while (hold_ && occurrences(*hold_) >= hold_times_) {
        hold_.reset();
        held_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !held_; });
      }
      changed_.notify_all();
    }
  }

  std::filesystem::path dir_;
  Options options_;
  pid_t pid_ = -1;
  int fd_ = -1;
  std::optional<int> status_;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::string text_;
  std::optional<std::string> hold_;
  size_t hold_times_ = 1;
  bool held_ = false;
  bool eof_ = false;
};

}  // namespace tarnwick::resident::testing
