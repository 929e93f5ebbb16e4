// The daemon's conversation with the service manager, seen from outside:
// the real program, started as systemd starts it (a notify socket, an
// activation socket at descriptor 3), with this test acting as systemd.
// Nothing here is timed: each step waits for the message or the exit that
// ends it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "support/dgram_peer.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick {
namespace {

using test_support::TempDir;
namespace sys = utils::sys;

extern "C" char** environ;

// The service manager's end of the notify socket, or an activation socket.
using Dgram = test_support::DgramPeer;

// The program under test, its standard error read through a pipe.
class Daemon {
 public:
  // `vars` are added to this process's environment (minus the service
  // manager's own variables); with `activation` >= 0 that socket is handed
  // over as descriptor 3 with LISTEN_FDS=1 and the child's own LISTEN_PID.
  Daemon(const std::vector<std::string>& args, const std::vector<std::string>& vars,
         int activation = -1)
      : Daemon(TARNWICK_BINARY, args, vars, activation) {}
  // The same with another program in front (a launcher that execs the
  // daemon in its place).
  Daemon(const std::string& program, const std::vector<std::string>& args,
         const std::vector<std::string>& vars, int activation = -1) {
    int err[2];
    EXPECT_EQ(::pipe2(err, O_CLOEXEC), 0);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string v = *e;
      if (v.starts_with("NOTIFY_SOCKET=") || v.starts_with("LISTEN_") ||
          v.starts_with("WATCHDOG_") || v.starts_with("TARNWICK_LOG=") ||
          v.starts_with("RESIDENT_STATS_API_URL=") || v.starts_with("TARNWICK_FLAGS_PATH=")) {
        continue;
      }
      env.push_back(v);
    }
    // Whatever this machine's host product holds, the daemon talks to
    // nothing off it: statistics go to a closed loopback port, and no
    // feature flag turns a cloud service on.
    env.push_back("RESIDENT_STATS_API_URL=http://127.0.0.1:9/");
    env.push_back("TARNWICK_FLAGS_PATH=/nonexistent/feature_flags.json");
    env.insert(env.end(), vars.begin(), vars.end());
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(err[1], 2);
      if (activation >= 0) {
        if (activation == 3) {
          ::fcntl(3, F_SETFD, 0);
        } else {
          ::dup2(activation, 3);
        }
        env.push_back("LISTEN_FDS=1");
        env.push_back("LISTEN_PID=" + std::to_string(::getpid()));
      }
      std::vector<char*> cargv, cenv;
      for (auto& a : argv) cargv.push_back(a.data());
      cargv.push_back(nullptr);
      for (auto& e : env) cenv.push_back(e.data());
      cenv.push_back(nullptr);
      ::execve(cargv[0], cargv.data(), cenv.data());
      ::_exit(127);
    }
    ::close(err[1]);
    err_ = err[0];
  }
  ~Daemon() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      wait();
    }
    ::close(err_);
  }

  [[nodiscard]] pid_t pid() const { return pid_; }
  // What the program has written to standard error by now (reads what the
  // pipe holds without waiting for more).
  std::string log_so_far() {
    const int flags = ::fcntl(err_, F_GETFL);
    ::fcntl(err_, F_SETFL, flags | O_NONBLOCK);
    char buf[8192];
    for (ssize_t n; (n = ::read(err_, buf, sizeof buf)) > 0;) log_.append(buf, static_cast<size_t>(n));
    ::fcntl(err_, F_SETFL, flags);
    return log_;
  }
  // Waits for the exit; the exit status (-1 after a signal).
  int wait() {
    if (!status_) {
      // Drain standard error to its end so the program never blocks on it.
      char buf[8192];
      for (ssize_t n; (n = ::read(err_, buf, sizeof buf)) > 0;) log_.append(buf, static_cast<size_t>(n));
      int raw = 0;
      ::waitpid(pid_, &raw, 0);
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    return *status_;
  }
  [[nodiscard]] const std::string& log() const { return log_; }

 private:
  pid_t pid_ = -1;
  int err_ = -1;
  std::string log_;
  std::optional<int> status_;
};

std::vector<std::string> resident_args(const TempDir& dir, const std::string& stay_alive) {
  return {"--resident", "--resident-dir", dir.file("resident"), "--resident-stay-alive", stay_alive,
          "--resident-sensor-socket", dir.file("no-sensor.sock")};
}

TEST(DaemonLink, ReadyComesAfterTheExistingJobsAndStoppingEndsEveryExit) {
  TempDir dir;
  Dgram notify(dir.file("notify.sock"));
  {
    // Ended by SIGTERM.
    Daemon d(resident_args(dir, "0"),
             {"NOTIFY_SOCKET=" + notify.path(), "WATCHDOG_USEC=200000", "TARNWICK_LOG=debug"});
    const auto ready = notify.next();
    EXPECT_EQ(ready, "MAINPID=" + std::to_string(d.pid()) + "\nREADY=1");
    // The ready notice left after the job directories were loaded.
    EXPECT_NE(d.log_so_far().find("Loaded 0 existing jobs (0 upload, 0 notify)"),
              std::string::npos)
        << d.log_so_far();
    // The watchdog thread feeds the service manager from now on.
    EXPECT_EQ(notify.next(), "WATCHDOG=1");
    ::kill(d.pid(), SIGTERM);
    std::optional<std::string> last;
    while ((last = notify.next()) == "WATCHDOG=1") {
    }
    EXPECT_EQ(last, "STOPPING=1");
    EXPECT_EQ(d.wait(), 0) << d.log();
    EXPECT_NE(d.log().find("tw-watchdog thread spawned: half_interval=100ms, tick=100ms"),
              std::string::npos)
        << d.log();
  }
  // A watchdog pass already under way when the daemon stopped may still
  // have sent one notice after "STOPPING=1".
  for (const auto& late : notify.waiting()) EXPECT_EQ(late, "WATCHDOG=1");
  {
    // Ended by itself when idle (a one-second stay); a watchdog notice is
    // due only after 30 s.
    Daemon d(resident_args(dir, "1"),
             {"NOTIFY_SOCKET=" + notify.path(), "WATCHDOG_USEC=60000000"});
    EXPECT_EQ(notify.next(), "MAINPID=" + std::to_string(d.pid()) + "\nREADY=1");
    EXPECT_EQ(d.wait(), 0) << d.log();
    const auto rest = notify.waiting();
    EXPECT_EQ(rest, std::vector<std::string>{"STOPPING=1"});
  }
}

TEST(DaemonLink, NothingIsSentWithoutAUsableNotifySocket) {
  TempDir dir;
  // A 108-byte path cannot be addressed; a peer at its first 107 bytes
  // would receive whatever a cut-short address sent.
  const std::string prefix = dir.path().string() + "/";
  const std::string too_long = prefix + std::string(108 - prefix.size(), 'n');
  Dgram cut_short(too_long.substr(0, 107));
  for (const auto& value : std::vector<std::optional<std::string>>{std::nullopt, too_long}) {
    std::vector<std::string> vars = {"WATCHDOG_USEC=200000"};
    if (value) vars.push_back("NOTIFY_SOCKET=" + *value);
    Daemon d(resident_args(dir, "1"), vars);
    EXPECT_EQ(d.wait(), 0) << d.log();
  }
  EXPECT_TRUE(cut_short.waiting().empty());
}

TEST(DaemonLink, RunsUnderSystemdSocketActivate) {
  const std::string launcher = "/usr/bin/systemd-socket-activate";
  if (::access(launcher.c_str(), X_OK) != 0) {
    GTEST_SKIP() << "systemd-socket-activate is not installed here";
  }
  TempDir dir;
  Dgram notify(dir.file("notify.sock"));
  const std::string activation = dir.file("activation.sock");
  // The launcher listens, waits for the first datagram and then execs the
  // program in its own place, so the descriptor it passes carries the
  // program's own LISTEN_PID. Its environment is what -E gives.
  std::vector<std::string> args = {"--datagram", "-l", activation,
                                   "-E", "NOTIFY_SOCKET=" + notify.path(),
                                   "-E", "WATCHDOG_USEC=60000000",
                                   "-E", "TARNWICK_LOG=debug",
                                   "-E", "HASH_VERDICTS_SEEN_PATH=" + dir.file("seen.bin"),
                                   "-E", "RESIDENT_STATS_API_URL=http://127.0.0.1:9/",
                                   "-E", "TARNWICK_FLAGS_PATH=/nonexistent/feature_flags.json",
                                   TARNWICK_BINARY};
  const auto daemon_args = resident_args(dir, "1");
  args.insert(args.end(), daemon_args.begin(), daemon_args.end());
  Daemon d(launcher, args, {});
  // Wake it as a job writer does, once the socket is there.
  const int sender = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sys::UnixAddress addr;
  ASSERT_TRUE(sys::make_unix_address(activation, false, addr));
  while (::sendto(sender, "1", 1, 0, reinterpret_cast<sockaddr*>(&addr.addr), addr.len) != 1) {
    ASSERT_TRUE(errno == ENOENT || errno == ECONNREFUSED) << errno;
    ASSERT_EQ(::waitpid(d.pid(), nullptr, WNOHANG), 0) << d.log_so_far();
    ::usleep(10'000);
  }
  ::close(sender);
  EXPECT_EQ(notify.next(), "MAINPID=" + std::to_string(d.pid()) + "\nREADY=1") << d.log_so_far();
  EXPECT_EQ(d.wait(), 0) << d.log();
  EXPECT_EQ(notify.waiting(), std::vector<std::string>{"STOPPING=1"});
  EXPECT_NE(d.log().find("Got 1 activation file descriptors (LISTEN_PID matches)"),
            std::string::npos)
      << d.log();
}

}  // namespace
}  // namespace tarnwick
